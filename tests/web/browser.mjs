// The headless browser the tours play in and a session on one page of the game: its console, its
// errors, screenshots judged as pictures, and the mouse, keyboard and fingers of a player.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { decodePng, regionStats } from './pictures.mjs';
import { startServer } from './server.mjs';

// chromium named by CHROMIUM, else the first of the usual names on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
      const candidate = path.join(folder, name);
      if (folder && fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (scripts/install-deps web installs it; CHROMIUM names another)');
}

// WebGL 2 from SwiftShader, the CPU renderer, since a test machine has no GPU; and no calls home,
// which a closed network refuses. Playwright adds --no-sandbox itself.
const FLAGS = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
];

export function launchBrowser() {
  return chromium.launch({ executablePath: findChromium(), args: FLAGS, headless: true });
}

// What a test file plays on: its screenshot folder emptied, the project's server on the built
// site and the browser; close() ends both.
export async function openStage(site, shots) {
  assert.ok(fs.existsSync(path.join(site, 'voxisle.html')), `no ${site}/voxisle.html: run make web`);
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  const server = await startServer(site);
  const browser = await launchBrowser();
  return {
    server,
    browser,
    async close() {
      await browser.close();
      server.stop();
    },
  };
}

// A picture "shows something" when it is neither one colour nor a near-flat wash.
export function assertDrawn(image, what, rect) {
  const stats = regionStats(image, rect);
  assert.ok(stats.spread > 12 && stats.colours > 24, `${what} looks blank: ${JSON.stringify(stats)}`);
  return stats;
}

export class Session {
  constructor(page, { url, shots, name }) {
    this.page = page;
    this.url = url;
    this.shots = shots;
    this.name = name;
    this.lines = []; // every console line, in order
    this.errors = []; // page errors and console errors
    this.cdp = null;
    this.mouse = [0, 0];
    page.on('console', (message) => {
      const text = message.text();
      this.lines.push(text);
      if (message.type() === 'error') this.errors.push(`console: ${text}`);
    });
    page.on('pageerror', (error) => this.errors.push(`page: ${error.message}`));
    page.on('crash', () => this.errors.push('page: crashed'));
  }

  // A page in a context of its own (its own storage). The page's clock stands still at
  // options.clockTime: the game seeds its islands from it, so every run plays the same island.
  static async open(browser, options) {
    return Session.inContext(await browser.newContext(options.context), options);
  }

  // A page in a context already open (sharing its storage), set up as open() sets up its own.
  static async inContext(context, options) {
    const page = await context.newPage();
    if (options.clockTime) await page.clock.setFixedTime(options.clockTime);
    // As many of the game's threads as this run has cores (a CI machine's two, a taskset's), not
    // one for every core of the machine: a pool of fifteen on two cores crawls.
    await page.addInitScript((cores) => {
      Object.defineProperty(Navigator.prototype, 'hardwareConcurrency', { get: () => cores });
    }, os.availableParallelism());
    // The page passes the game no command line; a test hands one to emscripten's start through
    // Module.arguments, set on the page's Module as it is made.
    if (options.arguments) {
      await page.addInitScript((args) => {
        let made;
        Object.defineProperty(window, 'Module', {
          configurable: true,
          get: () => made,
          set: (module) => {
            if (module && !module.arguments) module.arguments = args;
            made = module;
          },
        });
      }, options.arguments);
    }
    const session = new Session(page, options);
    session.context = context;
    return session;
  }

  // The mouse moved by (dx, dy) from where it is, in steps of at most 10 pixels.
  async moveBy(dx, dy) {
    const steps = Math.max(1, Math.ceil(Math.max(Math.abs(dx), Math.abs(dy)) / 10));
    const [x, y] = this.mouse;
    for (let i = 1; i <= steps; i++) await this.page.mouse.move(x + (dx * i) / steps, y + (dy * i) / steps);
    this.mouse = [x + dx, y + dy];
    await this.frames(2);
  }

  // Loads (or reloads) the page; the milliseconds until the menu is up.
  async load({ reload = false } = {}) {
    const start = Date.now();
    if (reload) await this.page.reload();
    else await this.page.goto(this.url);
    await this.waitState('menu', 60000);
    return Date.now() - start;
  }

  async waitState(state, timeout = 30000) {
    try {
      await this.page.waitForFunction((s) => window.voxisle && window.voxisle.state === s, state, {
        timeout,
        polling: 50,
      });
    } catch (error) {
      const now = await this.page.evaluate(() => window.voxisle && window.voxisle.state);
      throw new Error(`${this.name}: still "${now}", not "${state}", after ${timeout} ms\n${this.tail()}`);
    }
  }

  // Waits for a console line matching pattern written after line number `from`; its match.
  async waitLine(pattern, { from = 0, timeout = 30000 } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      for (let i = from; i < this.lines.length; i++) {
        const match = pattern.exec(this.lines[i]);
        if (match) return match;
      }
      if (Date.now() > deadline) throw new Error(`${this.name}: no line ${pattern} in ${timeout} ms\n${this.tail()}`);
      await this.page.waitForTimeout(50);
    }
  }

  tail() {
    return this.lines.slice(-15).map((line) => `  | ${line}`).join('\n');
  }

  // A screenshot into the build tree, read back as a picture.
  async shot(label) {
    const state = await this.page.evaluate(() => window.voxisle && window.voxisle.state);
    assert.notEqual(state, 'error', `${this.name}: the page shows a failure before "${label}"\n${this.errors.join('\n')}`);
    const file = path.join(this.shots, `${this.name}-${label}.png`);
    // SwiftShader draws a phone's screen slowly on a loaded machine: wait well past playwright's
    // 30 s.
    const buffer = await this.page.screenshot({ path: file, timeout: 180000 });
    return decodePng(buffer);
  }

  // Lets the game run for some frames' worth of time.
  frames(n) {
    return this.page.waitForTimeout(Math.round((n * 1000) / 60));
  }

  // Fingers, through the browser's own touch input (playwright's tap knows no drags). Each
  // touch is [id, x, y] in CSS pixels.
  async touch(type, touches) {
    this.cdp ??= await this.context.newCDPSession(this.page);
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: touches.map(([id, x, y]) => ({ id, x, y, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tap(x, y, holdFrames = 3) {
    await this.touch('touchStart', [[1, x, y]]);
    await this.frames(holdFrames);
    await this.touch('touchEnd', []);
    await this.frames(3);
  }

  // One finger from `from` to `to` over `steps` moves a frame apart, held there `holdFrames`.
  async swipe(from, to, { steps = 10, holdFrames = 0, id = 1 } = {}) {
    await this.touch('touchStart', [[id, ...from]]);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.frames(1);
      await this.touch('touchMove', [[id, from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t]]);
    }
    await this.frames(holdFrames);
    await this.touch('touchEnd', []);
    await this.frames(3);
  }

  // Two fingers about centre moving from `spread` apart to `spread * factor`.
  async pinch(centre, spread, factor, steps = 10) {
    const at = (s) => [
      [1, centre[0] - s / 2, centre[1]],
      [2, centre[0] + s / 2, centre[1]],
    ];
    await this.touch('touchStart', at(spread));
    for (let i = 1; i <= steps; i++) {
      await this.frames(1);
      await this.touch('touchMove', at(spread * (1 + ((factor - 1) * i) / steps)));
    }
    await this.touch('touchEnd', []);
    await this.frames(3);
  }

  async click(x = this.mouse[0], y = this.mouse[1], button = 'left') {
    await this.page.mouse.move(x, y);
    this.mouse = [x, y];
    await this.page.mouse.down({ button });
    await this.frames(3);
    await this.page.mouse.up({ button });
    await this.frames(3);
  }

  async hold(key, frames) {
    await this.page.keyboard.down(key);
    await this.frames(frames);
    await this.page.keyboard.up(key);
  }

  async press(key) {
    await this.hold(key, 3);
    await this.frames(3);
  }

  // Right Control: the game logs the aimed cell, "KIND (x y z) Sun: ...". Its kind and position,
  // or null when nothing is aimed at (the game logs nothing then).
  async aimedCell() {
    const from = this.lines.length;
    await this.press('ControlRight');
    try {
      const [, kind, x, y, z] = await this.waitLine(/^(.+) \((-?\d+) (-?\d+) (-?\d+)\) Sun: /, { from, timeout: 5000 });
      return { kind, at: [Number(x), Number(y), Number(z)] };
    } catch {
      return null;
    }
  }

  // Closes the page, its log kept beside the screenshots.
  async close() {
    fs.writeFileSync(path.join(this.shots, `${this.name}.log`), this.lines.join('\n') + '\n');
    await this.context.close();
  }
}
