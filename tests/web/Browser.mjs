// Headless Chromium driven over the DevTools protocol, with nothing but node (20 or later, run
// with --experimental-websocket) and Debian's chromium: open a page, read its console, evaluate
// JavaScript in it, click, and take a screenshot.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Browser {
  // Starts Chromium with a fresh profile and a page of `width` x `height` CSS pixels.
  static async launch({ width = 540, height = 960, binary = process.env.CHROMIUM || 'chromium' } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'moodcut-chromium-'));
    const child = spawn(binary, [
      '--headless=new', '--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--use-gl=angle',
      '--use-angle=swiftshader', '--autoplay-policy=no-user-gesture-required', '--no-first-run',
      '--no-default-browser-check', '--disable-extensions', '--disable-background-networking',
      '--mute-audio', `--window-size=${width},${height}`, '--remote-debugging-port=0',
      `--user-data-dir=${profile}`, 'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe'] });
    const endpoint = await new Promise((resolve, reject) => {
      let text = '';
      const timer = setTimeout(() => reject(new Error('chromium did not start: ' + text.slice(-500))), 30000);
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
        if (found) {
          clearTimeout(timer);
          resolve(found[1]);
        }
      });
      child.on('exit', (code) => reject(new Error(`chromium exited (${code}): ${text.slice(-500)}`)));
    });
    const browser = new Browser(child, profile, await Connection.open(endpoint));
    await browser._attach(width, height);
    return browser;
  }

  constructor(child, profile, connection) {
    this._child = child;
    this._profile = profile;
    this._connection = connection;
    this.console = [];  // every console line of the page, in order
  }

  async _attach(width, height) {
    const { targetInfos } = await this._connection.send('Target.getTargets');
    const page = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await this._connection.send('Target.attachToTarget', { targetId: page.targetId, flatten: true });
    this._session = sessionId;
    this._connection.on('Runtime.consoleAPICalled', sessionId, (e) => {
      this.console.push(e.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' '));
    });
    this._connection.on('Runtime.exceptionThrown', sessionId, (e) => {
      const d = e.exceptionDetails;
      this.console.push('exception: ' + ((d.exception && d.exception.description) || d.text));
    });
    await this.send('Runtime.enable');
    await this.send('Page.enable');
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
  }

  send(method, params = {}) { return this._connection.send(method, params, this._session); }

  async open(url) {
    this.console = [];
    const loaded = this._connection.once('Page.loadEventFired', this._session);
    await this.send('Page.navigate', { url });
    await loaded;
  }

  // The value of a JavaScript expression in the page (awaited when it is a promise).
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // Polls `expression` until it is truthy; its value, or an error after `ms`.
  async waitFor(expression, ms, what = expression) {
    const end = Date.now() + ms;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}; console:\n${this.console.join('\n')}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // A left click (press and release) at page pixels.
  async click(x, y) {
    const at = { x, y, button: 'left', clickCount: 1 };
    await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
    await new Promise((r) => setTimeout(r, 60));
    await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
  }

  // The page as a PNG (a Buffer).
  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    try {
      await this._connection.send('Browser.close');
    } catch {
      // it may be gone already
    }
    this._connection.close();
    await new Promise((resolve) => {
      if (this._child.exitCode !== null) return resolve();
      const timer = setTimeout(() => { this._child.kill('SIGKILL'); resolve(); }, 5000);
      this._child.on('exit', () => { clearTimeout(timer); resolve(); });
    });
    rmSync(this._profile, { recursive: true, force: true });
  }
}

// One DevTools WebSocket: numbered calls and their answers, and events by name and session.
class Connection {
  static open(url) {
    return new Promise((resolve, reject) => {
      const socket = new WebSocket(url);
      socket.onopen = () => resolve(new Connection(socket));
      socket.onerror = () => reject(new Error('cannot reach chromium at ' + url));
    });
  }

  constructor(socket) {
    this._socket = socket;
    this._next = 1;
    this._calls = new Map();
    this._listeners = [];
    socket.onmessage = (message) => {
      const m = JSON.parse(message.data);
      if (m.id && this._calls.has(m.id)) {
        const { resolve, reject, method } = this._calls.get(m.id);
        this._calls.delete(m.id);
        if (m.error) reject(new Error(`${method}: ${m.error.message}`));
        else resolve(m.result);
        return;
      }
      for (const l of [...this._listeners]) {
        if (l.method === m.method && (!l.session || l.session === m.sessionId)) l.handler(m.params);
      }
    };
  }

  send(method, params = {}, sessionId) {
    const id = this._next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this._calls.set(id, { resolve, reject, method });
      this._socket.send(JSON.stringify(message));
    });
  }

  on(method, session, handler) { this._listeners.push({ method, session, handler }); }

  once(method, session) {
    return new Promise((resolve) => {
      const listener = { method, session, handler: (params) => {
        this._listeners.splice(this._listeners.indexOf(listener), 1);
        resolve(params);
      } };
      this._listeners.push(listener);
    });
  }

  close() { this._socket.close(); }
}
