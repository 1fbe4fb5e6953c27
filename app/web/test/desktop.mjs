// The desktop game headless, for a conversation through its automation driver: one command
// out, its answer back. COUNTER_RUSH_BINARY and COUNTER_RUSH_DATA name the game and its data.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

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
