// Plays a kitchen level the way a player does, by touch: first the lesson, following the
// hand; then, for each waiting customer in turn, makes what they asked for and serves it.
const kLesson = ['bBreadtut', 'bPattytutTap', 'bPattytutDrag', 'orderServeTut'];
const kDone = 2;
// Game time runs `speed` times faster than the clock; these are real seconds.
const kLongestCook = 10;

export async function decided(player) {
  return (await player.shown('Panels/LevelComplete')) || (await player.shown('Panels/LevelFail'));
}

async function lessonRunning(player) {
  for (const key of kLesson) if ((await player.pref(key)) !== kDone) return true;
  return false;
}

// The hand stands half a unit above the item it points at.
async function followHand(player) {
  const hands = (await player.ask({ cmd: 'find', name: 'HandPointer' })).paths;
  if (hands.length === 0) return false;
  const [x, y] = await player.position(hands[0]);
  await player.touchWorld(x, y - 0.5);
  await player.page.waitForTimeout(100);
  return true;
}

async function openOrders(player) {
  const open = [];
  const seated = (await player.fields('Customer_Manager', 'Customer_Manager')).customerOnTable;
  for (const c of seated) {
    const customer = await player.fields(c, 'Customer');
    if (customer.isWaiting) open.push(...customer.customerIds);
  }
  return open;
}

async function first(player, component, test) {
  for (const path of await player.find(component))
    if (test(await player.fields(path, component))) return path;
  return null;
}

async function serveBurger(player) {
  await player.touch('Kitchen/BurgerBread');
  const plate = await first(player, 'BurgerPlate', (p) => p.Plate_is_Busy && !p.MainItem1);
  if (!plate) throw new Error('the bread went to no plate');
  await player.touch('Kitchen/BurgerPatty');
  const patty = await first(player, 'BurgerPatty', (p) => p.isCooking);
  if (!patty) throw new Error('the patty went to no stove');
  await player.until(async () => (await player.fields(patty, 'BurgerPatty')).isCooked, kLongestCook, patty + ' cooked');
  await player.touch(patty);
  await player.touch(plate);
}

async function serveCoffee(player) {
  await player.until(async () => (await first(player, 'Coffee', (c) => c.IsClickAble)) !== null,
    kLongestCook, 'a full cup');
  await player.touch(await first(player, 'Coffee', (c) => c.IsClickAble));
}

// onLesson(step) is called when the hand first shows, for a look at the kitchen mid-lesson.
export async function playLevel(player, { seconds = 120, onLesson = async () => {} } = {}) {
  const end = Date.now() + seconds * 1000;
  let looked = false;
  while (!(await decided(player))) {
    if (Date.now() > end) throw new Error('the level was never decided');
    if (await lessonRunning(player)) {
      if (!looked && (await player.ask({ cmd: 'find', name: 'HandPointer' })).paths.length) {
        looked = true;
        await onLesson();
      }
      if (!(await followHand(player))) await player.page.waitForTimeout(60);
      continue;
    }
    const open = await openOrders(player);
    if (open.length === 0) {
      await player.page.waitForTimeout(60);
      continue;
    }
    const id = open[0];
    const before = open.filter((o) => o === id).length;
    if (id === 'T1_A1') await serveBurger(player);
    else if (id === 'T1_C1') await serveCoffee(player);
    else throw new Error('no recipe for ' + id);
    await player.until(async () => (await openOrders(player)).filter((o) => o === id).length < before,
      3, 'a customer to take ' + id);
  }
}
