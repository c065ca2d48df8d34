// The page when the browser lets the game down: no WebGL 2, no cross-origin isolation, the WebGL
// context lost, the storage denied at open or full on a write-back, and the page reloaded while a
// save is being written. Each must say so on the page (text and shown), the game must go on where
// it can, and the saves already stored must come through whole. Screenshots land in
// build-web/page-faults/.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { assertDrawn, openStage, Session } from './browser.mjs';
import { decodePng } from './pictures.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.VOXISLE_WEB_BUILD || path.join(repo, 'build-web');
const shots = path.join(site, 'page-faults');
// A save of an empty world: it imports, loads and saves in a few frames.
const SMALL_SAVE = fs.readFileSync(path.join(repo, 'fuzz/corpus/save_archive/small_save.7z'));
const CLOCK_TIME = new Date('2027-01-01T00:00:00Z');
const VIEW_COMPLETE = /view \d+ complete/;

// The controls, in CSS pixels at 1280 × 720. The load screen's bottom row holds Back and From
// device alone while there is no save, Delete... before them once there is one; the newest save
// is the lowest row, the older ones above it a row apart.
const SCREEN = { width: 1280, height: 720 };
const AT = {
  menuGenerator: [432, 512],
  menuLoad: [212, 568],
  generate: [764, 639],
  pauseSave: [208, 512],
  lowestSave: [292, 551],
  rowApart: 80,
  back: { empty: [254, 624], listed: [384, 624] },
  fromDevice: { empty: [514, 624], listed: [557, 624] },
};

let stage;
let server;
let browser;

before(async () => {
  stage = await openStage(site, shots);
  ({ server, browser } = stage);
});

after(async () => {
  await stage?.close();
});

// Pages of the game on a loaded machine are slow to load: two minutes, not playwright's 30 s.
async function open(name, extra = {}) {
  const session = await Session.open(browser, {
    url: server.url,
    shots,
    name,
    context: { viewport: SCREEN, deviceScaleFactor: 1 },
    clockTime: CLOCK_TIME,
    ...extra,
  });
  session.context.setDefaultNavigationTimeout(120000);
  return session;
}

// A second page of the game in the same context (the same storage), with the init scripts given.
async function openAgain(session, name, scripts = []) {
  const again = await Session.inContext(session.context, { url: server.url, shots, name, clockTime: CLOCK_TIME });
  for (const script of scripts) await again.page.addInitScript(script);
  return again;
}

// The files the browser's storage holds for the game, by path under the data folder, read by a
// page of the same origin that is not the game.
async function storedFiles(context) {
  const page = await context.newPage();
  await page.goto(new URL('no-game-here', server.url).href);
  const files = await page.evaluate(async () => {
    const [database] = await indexedDB.databases();
    if (!database) return {};
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open(database.name);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const store = db.transaction(['FILE_DATA']).objectStore('FILE_DATA');
    const read = (request) => new Promise((resolve) => (request.onsuccess = () => resolve(request.result)));
    const [keys, entries] = await Promise.all([read(store.getAllKeys()), read(store.getAll())]);
    db.close();
    const out = {};
    keys.forEach((key, i) => {
      if (!entries[i].contents) return;
      let text = '';
      for (const byte of entries[i].contents) text += String.fromCharCode(byte);
      out[key.slice(database.name.length + 1)] = btoa(text);
    });
    return out;
  });
  await page.close();
  return Object.fromEntries(Object.entries(files).map(([name, base64]) => [name, Buffer.from(base64, 'base64')]));
}

function savesIn(files) {
  return Object.keys(files)
    .filter((name) => name.startsWith('Saves/'))
    .sort();
}

// A whole 7z archive: its start header names where the header at its end lies and how long it
// is, which a file cut short does not reach.
function assertWholeArchive(name, bytes) {
  assert.equal(bytes.subarray(0, 6).toString('hex'), '377abcaf271c', `${name} is no 7z archive`);
  const end = 32 + Number(bytes.readBigUInt64LE(12)) + Number(bytes.readBigUInt64LE(20));
  assert.equal(bytes.length, end, `${name} is cut short`);
}

// A screenshot of the page whatever it shows (Session.shot wants the game running).
async function picture(session, label) {
  const file = path.join(shots, `${session.name}-${label}.png`);
  // As slow on a loaded machine as the tours' pictures.
  const buffer = await session.page.screenshot({ path: file, timeout: 180000 });
  return decodePng(buffer);
}

// Where the cover's text stands, the middle of the screen.
const MESSAGE = { x: 240, y: 300, width: 800, height: 120 };

// The page's cover over the game (#message) or its banner above it (#warning): shown, with text
// matching `pattern`.
async function assertShown(session, selector, pattern) {
  const box = session.page.locator(selector);
  await box.waitFor({ state: 'visible', timeout: 30000 });
  const text = await box.innerText();
  assert.match(text, pattern, `${session.name}: ${selector} says "${text}"`);
}

async function openLoadScreen(session) {
  await session.click(...AT.menuLoad);
  await session.frames(10);
}

// On the load screen: From device and the file picked. `listed` says whether the list held a
// save before.
async function importSave(session, buffer, { listed }) {
  const from = session.lines.length;
  const [chooser] = await Promise.all([
    session.page.waitForEvent('filechooser'),
    session.click(...AT.fromDevice[listed ? 'listed' : 'empty']),
  ]);
  await chooser.setFiles({ name: 'island.7z', mimeType: 'application/x-7z-compressed', buffer });
  await session.waitLine(/^load screen: Imported as /, { from });
  await session.frames(5);
}

// Waits for the storage to hold these saves (a write-back follows a change by a frame or more);
// the files it holds then.
async function waitStored(context, saves) {
  const deadline = Date.now() + 30000;
  for (;;) {
    const files = await storedFiles(context);
    if (JSON.stringify(savesIn(files)) === JSON.stringify(saves)) return files;
    if (Date.now() > deadline) assert.deepEqual(savesIn(files), saves, 'the storage holds other saves');
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// A context whose storage holds two saves, Map 1 and Map 2 (the small save twice), stored by a
// page since closed. A page that lists none and imports one makes its own Map 1: storage written
// back from that page would lose Map 2.
const STORED = ['Saves/1.7z', 'Saves/2.7z'];
async function contextWithSaves(name) {
  const session = await open(name);
  await session.load();
  await openLoadScreen(session);
  await importSave(session, SMALL_SAVE, { listed: false });
  await importSave(session, SMALL_SAVE, { listed: true });
  await waitStored(session.context, STORED);
  await session.page.close();
  return session;
}

function assertSavesKept(files, what) {
  assert.deepEqual(savesIn(files), STORED, `${what}: the stored saves changed`);
  for (const name of STORED) assert.ok(files[name].equals(SMALL_SAVE), `${what}: ${name} changed`);
}

test('what the browser lacks is said instead of the game, which is not downloaded', async (t) => {
  const cases = [
    {
      name: 'no-webgl2',
      pattern: /no WebGL 2/,
      // A browser with WebGL 2 turned off gives no such context.
      prepare: (page) =>
        page.addInitScript(() => {
          const real = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
          };
        }),
    },
    {
      name: 'no-isolation',
      pattern: /cross-origin isolated.*Cross-Origin-Opener-Policy: same-origin/s,
      // A host that leaves out the two headers.
      prepare: (page) =>
        page.route(
          (url) => url.pathname === '/',
          async (route) => {
            const response = await route.fetch();
            const headers = { ...response.headers() };
            delete headers['cross-origin-opener-policy'];
            delete headers['cross-origin-embedder-policy'];
            await route.fulfill({ response, headers });
          },
        ),
    },
  ];
  for (const { name, pattern, prepare } of cases) {
    await t.test(name, async () => {
      const session = await open(name);
      t.after(() => session.close());
      const fetched = [];
      session.page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
      await prepare(session.page);
      await session.page.goto(server.url);
      await assertShown(session, '#message', pattern);
      assert.equal(await session.page.evaluate(() => window.voxisle.state), 'error');
      assert.ok(await session.page.locator('#start').isHidden(), `${name}: the start's bar is still up`);
      assertDrawn(await picture(session, 'message'), `${name}: the message`, MESSAGE);
      assert.deepEqual(
        fetched.filter((file) => /voxisle\.(js|wasm|data)$/.test(file)),
        [],
        `${name}: the game was downloaded`,
      );
      assert.equal(session.errors.length, 1, `${name}: ${session.errors.join('\n')}`);
    });
  }
});

test('a lost WebGL context, in the menu and in a game: the message, and the saves still there', async (t) => {
  const session = await contextWithSaves('lost-context');
  t.after(() => session.close());
  for (const where of ['menu', 'game']) {
    await t.test(where, async (t) => {
      const page = await openAgain(session, `lost-context-${where}`);
      t.after(() => page.page.close());
      await page.load();
      if (where === 'game') {
        const from = page.lines.length;
        await openLoadScreen(page);
        await page.click(...AT.lowestSave);
        await page.waitState('game');
        await page.waitLine(VIEW_COMPLETE, { from });
      }
      await page.frames(10);
      await page.page.evaluate(() =>
        document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context').loseContext(),
      );
      await assertShown(page, '#message', /WebGL context was lost.*reload the page/s);
      await page.frames(30);
      assert.equal(await page.page.evaluate(() => window.voxisle.state), 'error');
      assertDrawn(await picture(page, 'message'), `${where}: the message`, MESSAGE);
      await page.page.close();
      assertSavesKept(await storedFiles(session.context), where);
    });
  }
});

// The stand-ins for a browser refusing its storage to the page, over indexedDB.open.
const DENIALS = [
  {
    // Storage blocked for the site: the call itself throws.
    name: 'open-throws',
    script: () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('The user denied permission to access the database.', 'SecurityError');
      };
    },
  },
  {
    // A private window of some browsers: the request fails.
    name: 'open-fails',
    script: () => {
      IDBFactory.prototype.open = () => {
        const request = { error: new DOMException('A mutation operation was attempted.', 'InvalidStateError') };
        setTimeout(() => request.onerror?.({ target: request, preventDefault() {} }));
        return request;
      };
    },
  },
  {
    // Refused at the start, given later (the browser's storage busy, or freed in between): what
    // the page holds is not what the storage holds, so writing it back would drop the saves.
    name: 'open-fails-once',
    script: () => {
      const real = IDBFactory.prototype.open;
      let refused = false;
      IDBFactory.prototype.open = function (...args) {
        if (refused) return real.apply(this, args);
        refused = true;
        throw new DOMException('The operation failed for reasons unrelated to the database.', 'UnknownError');
      };
    },
  },
];

test('storage denied at open: a banner, the game goes on, the stored saves untouched', async (t) => {
  const session = await contextWithSaves('denied');
  t.after(() => session.close());
  for (const { name, script } of DENIALS) {
    await t.test(name, async (t) => {
      const page = await openAgain(session, `denied-${name}`, [script]);
      t.after(() => page.page.close());
      await page.load();
      await assertShown(page, '#warning', /refused to (open its storage|read back your saves).*download your saves/s);
      assert.ok(await page.page.locator('#message').isHidden(), `${name}: the game was stopped`);
      assertDrawn(await picture(page, 'banner'), `${name}: the menu under the banner`);
      // The saves cannot be listed, yet a new one comes in and is kept for the page's life: a
      // write-back follows it.
      await openLoadScreen(page);
      await importSave(page, SMALL_SAVE, { listed: false });
      await page.frames(30);
      assert.equal(await page.page.evaluate(() => window.voxisle.state), 'menu');
      await page.page.close();
      assertSavesKept(await storedFiles(session.context), name);
    });
  }
});

// Storage full as the browser shows it: the write's requests go through, then its transaction
// aborts at the commit with QuotaExceededError. On while window.storageFull is set.
function fillStorage() {
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
    const made = transaction.call(this, stores, mode, ...rest);
    if (mode === 'readwrite' && window.storageFull) {
      const error = new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      Object.defineProperty(made, 'error', { value: error });
      queueMicrotask(() => made.abort());
    }
    return made;
  };
}

test('storage full on a write-back: a banner, the game goes on, and the next change stores it all', async (t) => {
  const session = await contextWithSaves('quota');
  t.after(() => session.close());
  const page = await openAgain(session, 'quota-full', [fillStorage]);
  await page.load();
  await page.page.evaluate(() => (window.storageFull = true));
  await openLoadScreen(page);
  await importSave(page, SMALL_SAVE, { listed: true });
  await assertShown(page, '#warning', /refused to store your saves \(QuotaExceededError\)/);
  assert.equal(await page.page.evaluate(() => window.voxisle.state), 'menu');
  assertDrawn(await picture(page, 'banner'), 'the load screen under the banner');
  assertSavesKept(await storedFiles(session.context), 'storage full');

  // Room again: the next change writes back the one refused too, and nothing is refused.
  await page.page.evaluate(() => (window.storageFull = false));
  const refusals = page.errors.length;
  await importSave(page, SMALL_SAVE, { listed: true });
  await waitStored(session.context, [...STORED, 'Saves/3.7z', 'Saves/4.7z']);
  assert.deepEqual(page.errors.slice(refusals), [], 'refused with room to spare');
});

test('a reload while a save is written leaves no half file, and the earlier save loads', async (t) => {
  const session = await open('reload');
  t.after(() => session.close());
  await session.load();
  await openLoadScreen(session);
  await importSave(session, SMALL_SAVE, { listed: false });
  await session.click(...AT.back.listed);
  await session.waitState('menu');
  await session.click(...AT.menuGenerator);
  await session.waitState('generator');
  await session.frames(5);
  const generated = session.lines.length;
  await session.click(...AT.generate);
  await session.waitState('game', 120000);
  await session.waitLine(VIEW_COMPLETE, { from: generated, timeout: 120000 });
  await session.press('Escape');
  await session.frames(10);
  const saving = session.lines.length;
  await session.click(...AT.pauseSave);
  const savedBefore = session.lines.slice(saving).some((line) => /^Saved /.test(line));
  await session.load({ reload: true });
  assert.ok(!savedBefore, 'the save was done before the reload: nothing was cut off');

  // What the storage holds: Map 1 as it was, and nothing cut short or half made.
  const files = await storedFiles(session.context);
  const saves = savesIn(files);
  assert.ok(files['Saves/1.7z']?.equals(SMALL_SAVE), `Map 1 changed: ${saves}`);
  for (const name of saves) {
    assert.match(name, /^Saves\/\d+\.7z$/, 'a half-made file was kept');
    assertWholeArchive(name, files[name]);
  }
  // What the game lists: whole saves only.
  const listed = await session.page.evaluate(async () => FS.readdir(`${(await indexedDB.databases())[0].name}/Saves`));
  assert.deepEqual(listed.filter((name) => !['.', '..'].includes(name)).sort(), saves.map((name) => name.slice(6)));

  await openLoadScreen(session);
  await session.shot('load-screen');
  const from = session.lines.length;
  const [x, y] = AT.lowestSave;
  await session.click(x, y - AT.rowApart * (saves.length - 1));
  await session.waitState('game');
  await session.waitLine(VIEW_COMPLETE, { from });
  assertDrawn(await session.shot('map-1-loaded'), 'the game of Map 1', { x: 370, y: 650, width: 540, height: 70 });
  assert.deepEqual(session.errors, []);
});
