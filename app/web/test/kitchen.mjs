// Plays a kitchen level the way a player does, by touch: first the lesson, following the
// hand; then, for each waiting customer in turn, makes what they asked for and serves it.
// The player is the page's (browser.mjs) or the headless desktop game's (desktop.mjs): both
// speak the driver's commands and touch world points.
const kLesson = ['bBreadtut', 'bPattytutTap', 'bPattytutDrag', 'orderServeTut'];
const kDone = 2;
// Game time runs `speed` times faster than the clock in the page; these are its real seconds.
const kLongestCook = 10;
const kTries = 6;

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
  await player.wait(0.1);
  return true;
}

// Each waiting customer's orders, as {customer, id}.
async function openOrders(player) {
  const open = [];
  const seated = (await player.fields('Customer_Manager', 'Customer_Manager')).customerOnTable;
  for (const c of seated) {
    const customer = await player.fields(c, 'Customer');
    if (customer.isWaiting) open.push(...customer.customerIds.map((id) => ({ customer: c, id })));
  }
  return open;
}

async function first(player, component, test) {
  for (const path of await player.find(component))
    if (test(await player.fields(path, component))) return path;
  return null;
}

// What a touch sends lands in a moment; a plate just served takes nothing for a while, so the
// touch is tried again as a player would. Resolves to the object it landed on.
async function touchTillItLands(player, path, component, test, what) {
  for (let tries = kTries; ; tries--) {
    await player.touch(path);
    let landed = null;
    try {
      await player.until(async () => (landed = await first(player, component, test)) !== null, 0.5, what);
      return landed;
    } catch (e) {
      if (tries <= 1) throw e;
    }
  }
}

async function serveBurger(player) {
  const plate = await touchTillItLands(player, 'Kitchen/BurgerBread', 'BurgerPlate',
    (p) => p.Plate_is_Busy && !p.MainItem1, 'the bread on a plate');
  const patty = await touchTillItLands(player, 'Kitchen/BurgerPatty', 'BurgerPatty',
    (p) => p.isCooking, 'the patty on a stove');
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
      if (!(await followHand(player))) await player.wait(0.06);
      continue;
    }
    const open = await openOrders(player);
    if (open.length === 0) {
      await player.wait(0.06);
      continue;
    }
    // The wait is for this customer: another may come in asking for the same.
    const { customer, id } = open[0];
    const mine = (orders) => orders.filter((o) => o.customer === customer && o.id === id).length;
    const before = mine(open);
    if (id === 'T1_A1') await serveBurger(player);
    else if (id === 'T1_C1') await serveCoffee(player);
    else throw new Error('no recipe for ' + id);
    await player.until(async () => mine(await openOrders(player)) < before,
      3, customer + ' to take ' + id);
  }
}

// From the main screen to a level of the first restaurant, by touch.
export async function walkToLevel(player, level) {
  await player.touch('Canvas/PlayButton');
  await player.arriveAt('WorldScene');
  await player.touch('Canvas/TableButtons/Table1Button');
  await player.arriveAt('LevelScene');
  await player.touch('LevelSelect/LevelList/Content/LevelButtons/Level' + level);
  await player.arriveAt('FoodTruck');
}
