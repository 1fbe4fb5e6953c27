// The desktop game headless, for a conversation through its automation driver: one command
// out, its answer back. COUNTER_RUSH_BINARY and COUNTER_RUSH_DATA name the game and its data.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { GameQueries } from './game-queries.mjs';

// The driver's view is 1200x800 screen pixels over 15x10 world units.
const kView = { w: 1200, h: 800 };
// Game seconds the desktop steps between two looks while it waits for something.
const kLook = 0.05;

export function openDesktop() {
  const binary = process.env.COUNTER_RUSH_BINARY, data = process.env.COUNTER_RUSH_DATA;
  if (!binary || !data) throw new Error('COUNTER_RUSH_BINARY and COUNTER_RUSH_DATA name the desktop game');
  const game = spawn(binary, ['--headless', '--memory-store', '--data', data, '--seed', '7'],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = createInterface({ input: game.stdout })[Symbol.asyncIterator]();
  return {
    async ask(command) {
      game.stdin.write(JSON.stringify(command) + '\n');
      const { value } = await lines.next();
      const answer = JSON.parse(value);
      if (!answer.ok) throw new Error(JSON.stringify(command) + ' -> ' + answer.error);
      return answer;
    },
    close() { game.kill(); },
  };
}

// The desktop game as a player's finger, with the page's Player's methods (browser.mjs), so
// one routine plays a level on either. Its clock moves only when stepped: where the page lets
// `seconds` of real time pass at `speed` frames per frame, this steps as much game time.
export class DesktopPlayer extends GameQueries {
  constructor(desktop, speed) {
    super();
    this.desktop = desktop;
    this.speed = speed;
  }

  ask(command) { return this.desktop.ask(command); }

  // A press and release at a world point, then the frames the page runs before its next look.
  async touchWorld(x, y) {
    const at = { x: (x / 15 + 0.5) * kView.w, y: (0.5 - y / 10) * kView.h };
    await this.ask({ cmd: 'press', ...at });
    await this.ask({ cmd: 'release', ...at });
    await this.nextFrames();
  }
  async touch(path) {
    const [x, y] = await this.position(path);
    await this.touchWorld(x, y);
  }
  // Two of the page's animation frames.
  async nextFrames() { await this.ask({ cmd: 'step', frames: 2 * this.speed }); }
  async wait(seconds) { await this.ask({ cmd: 'step', seconds: seconds * this.speed }); }

  // Steps game time until condition() holds; throws after as much as the page would wait.
  async until(condition, seconds, what) {
    for (let left = seconds * this.speed; ; left -= kLook) {
      if (await condition()) return;
      if (left <= 0) throw new Error('waited in vain for ' + what);
      await this.ask({ cmd: 'step', seconds: kLook });
    }
  }
  async arriveAt(scene) {
    await this.until(async () => (await this.scene()) === scene, 20, scene + ' (in ' + await this.scene() + ')');
    await this.wait(0.15);  // as the page lets it settle
  }
}
