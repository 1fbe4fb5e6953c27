// What a test asks the game through its automation driver, the same on the page and on the
// headless desktop: each player class supplies only ask(command).
export class GameQueries {
  async scene() { return (await this.ask({ cmd: 'scene' })).scene; }
  async fields(path, component) { return (await this.ask({ cmd: 'get', path, component })).fields; }
  async find(component) { return (await this.ask({ cmd: 'find', component })).paths; }
  async shown(path) {
    const name = path.slice(path.lastIndexOf('/') + 1);
    return (await this.ask({ cmd: 'find', name })).paths.includes(path);
  }
  async pref(key) { return (await this.ask({ cmd: 'pref_get', key, type: 'int' })).value; }
  async position(path) { return (await this.ask({ cmd: 'tree', path })).tree.position; }
}
