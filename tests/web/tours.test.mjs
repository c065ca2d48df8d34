// The game played in headless chromium from the project's own server: a desktop tour with mouse
// and keyboard that saves, reloads the page and loads the save back, and a phone tour with
// fingers. Screenshots land in build-web/browser-test/; the figures the run measured are printed
// as "figure NAME: VALUE" lines and written to figures.json beside them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { assertDrawn, openStage, Session } from './browser.mjs';
import { difference, regionStats } from './pictures.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.VOXISLE_WEB_BUILD || path.join(repo, 'build-web');
const shots = path.join(site, 'browser-test');

const VIEW_COMPLETE = /view (\d+) complete after ([\d.]+) s/;
// The save's log line: the archive written into the browser's storage.
const SAVED = /^Saved (\S+\.7z)$/;
// The moment the pages' clocks stand at, which picks the island (one with its start on land).
const CLOCK_TIME = new Date('2027-01-01T00:00:00Z');

let stage;
let server;
let browser;
const figures = {};

function figure(name, value) {
  figures[name] = value;
  console.log(`figure ${name}: ${value}`);
}

before(async () => {
  stage = await openStage(site, shots);
  ({ server, browser } = stage);
});

after(async () => {
  await stage?.close();
  fs.writeFileSync(path.join(shots, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
});

function assertNoErrors(session) {
  assert.deepEqual(session.errors, [], `${session.name}: the page logged errors`);
}

// Where the controls are, in CSS pixels, on each tour's screen; the GUI scale follows the
// screen's density, so on the phone a GUI unit is a CSS pixel too.
const DESKTOP = {
  viewport: { width: 1280, height: 720 },
  menuGenerator: [432, 512],
  menuLoad: [212, 568],
  preview: [640, 342],
  generate: [764, 639],
  pauseSave: [208, 512],
  pauseMenu: [208, 568],
  // The load screen with the autosave above the one save; a second save stacks below them, the
  // rows above moving up.
  firstSave: [292, 551],
  download: [546, 551],
  fromDevice: [557, 624],
  secondSave: [292, 551],
};

test('desktop tour: generate, play, save, reload and load the save back', async (t) => {
  const session = await Session.open(browser, {
    url: server.url,
    shots,
    name: 'desktop',
    context: { viewport: DESKTOP.viewport, deviceScaleFactor: 1 },
    clockTime: CLOCK_TIME,
  });
  t.after(() => session.close());
  const { page } = session;
  const view = { x: 0, y: 0, ...DESKTOP.viewport };

  figure('desktop_load_to_menu_ms', await session.load());
  const menu = await session.shot('01-menu');
  assertDrawn(menu, 'the menu');
  // The menu's buttons: dark boxes with text, unlike the plain sky behind them.
  assertDrawn(menu, 'the Map Generator button', { x: 140, y: 495, width: 580, height: 34 });

  await session.click(...DESKTOP.menuGenerator);
  await session.waitState('generator');
  await session.frames(10);
  const preview = await session.shot('02-generator');
  assertDrawn(preview, 'the island preview', { x: 440, y: 142, width: 400, height: 400 });
  // Drag the preview with the right button, then zoom in with the wheel: the picture moves.
  await page.mouse.move(...DESKTOP.preview);
  session.mouse = DESKTOP.preview;
  await page.mouse.down({ button: 'right' });
  await session.moveBy(80, 50);
  await page.mouse.up({ button: 'right' });
  await session.frames(5);
  const dragged = await session.shot('03-generator-dragged');
  assert.ok(difference(preview, dragged) > 2, 'the drag did not move the preview');
  await page.mouse.wheel(0, -300);
  await session.frames(10);
  const zoomed = await session.shot('04-generator-zoomed');
  assert.ok(difference(dragged, zoomed) > 2, 'the wheel did not zoom the preview');

  const beforeGenerate = session.lines.length;
  const generateAt = Date.now();
  await session.click(...DESKTOP.generate);
  await session.waitState('game', 120000);
  const [, viewSize, viewSeconds] = await session.waitLine(VIEW_COMPLETE, { from: beforeGenerate, timeout: 120000 });
  figure('desktop_generate_to_playable_ms', Date.now() - generateAt);
  figure(`desktop_view_${viewSize}_complete_s`, Number(viewSeconds));
  const generation = session.lines.slice(beforeGenerate).find((line) => /Generation time/.test(line));
  if (generation) figure('desktop_generation_s', Number(/([\d.]+)/.exec(generation)[1]));

  await session.frames(30);
  const arrived = await session.shot('05-game');
  assertDrawn(arrived, 'the world', view);

  // A click takes the pointer for mouse look (clicked where the mouse already is: the game
  // holds the cursor from its start, so any move turns the view). Walk, jump, turn.
  await session.click();
  // Look down at the ground where the island's start stands the player, dig the aimed block,
  // then place one in its hole: each changes what the cross-hair looks at.
  await session.moveBy(0, 70);
  await session.frames(10);
  const aimed = await session.shot('06-aimed');
  const ground = await session.aimedCell();
  assert.ok(ground, 'the cross-hair aims at nothing after looking down');
  const centre = { x: 540, y: 260, width: 200, height: 200 };
  await session.click(undefined, undefined, 'left');
  await session.frames(10);
  const dug = await session.shot('07-dug');
  // The dug cell is empty, so the aim falls through it onto another one.
  const below = await session.aimedCell();
  assert.ok(below && below.at.join() !== ground.at.join(), `digging left ${ground.kind} at ${ground.at}`);
  await session.click(undefined, undefined, 'right');
  await session.frames(10);
  const placed = await session.shot('08-placed');
  // Placed against the face the aim meets: a cell beside that one now holds the kind in hand
  // (Brick, the first slot of the kit), and the aim stops on it.
  const brick = await session.aimedCell();
  const step = brick ? brick.at.reduce((sum, v, i) => sum + Math.abs(v - below.at[i]), 0) : 0;
  assert.ok(brick && brick.kind === 'Brick' && step === 1, `placing against ${below.kind} at ${below.at} left ${JSON.stringify(brick)}`);
  assert.ok(difference(aimed, dug, centre) > 1, 'digging changed nothing under the cross-hair');
  assert.ok(difference(dug, placed, centre) > 1, 'placing changed nothing under the cross-hair');

  // Up again, walk, jump and turn.
  await session.moveBy(0, -70);
  await session.hold('w', 60);
  await session.press('Space');
  await session.moveBy(-150, 0);
  await session.frames(20);
  const walked = await session.shot('09-walked');
  assertDrawn(walked, 'the world after the walk', view);
  assert.ok(difference(placed, walked) > 3, 'walking and turning did not change the view');

  await session.press('e');
  await session.frames(10);
  const inventory = await session.shot('10-inventory');
  assertDrawn(inventory, 'the inventory grid', { x: 80, y: 215, width: 650, height: 320 });
  await session.press('e');
  await session.frames(10);

  // Escape: the browser lets go of the pointer and the game pauses.
  await session.press('Escape');
  await session.frames(10);
  const paused = await session.shot('11-paused');
  assertDrawn(paused, 'the pause screen', { x: 128, y: 432, width: 160, height: 216 });
  const beforeSave = session.lines.length;
  await session.click(...DESKTOP.pauseSave);
  const [, saveName] = await session.waitLine(SAVED, { from: beforeSave, timeout: 60000 });
  await session.frames(10);
  await session.shot('12-saved');

  // The save loaded in this page and again after a reload must show the same world.
  const loadSave = async (label, button = DESKTOP.firstSave) => {
    if (button === DESKTOP.firstSave) {
      await session.click(...DESKTOP.menuLoad);
      await session.frames(10);
      await session.shot(`${label}-load-screen`);
    }
    const from = session.lines.length;
    await session.click(...button);
    await session.waitState('game', 60000);
    await session.waitLine(VIEW_COMPLETE, { from, timeout: 60000 });
    await session.frames(60);
    return session.shot(`${label}-loaded`);
  };
  await session.click(...DESKTOP.pauseMenu);
  await session.waitState('menu');
  const loadedBefore = await loadSave('13');
  assertDrawn(loadedBefore, `${saveName} loaded`, view);

  figure('desktop_reload_to_menu_ms', await session.load({ reload: true }));
  const loadedAfter = await loadSave('14');
  assertDrawn(loadedAfter, `${saveName} loaded after the reload`, view);
  // The frame counter's corner aside, the two are the same picture up to animated water and
  // plants.
  const world = { x: 0, y: 70, width: 1280, height: 650 };
  const change = difference(loadedBefore, loadedAfter, world);
  figure('desktop_reload_difference', change.toFixed(2));
  assert.ok(change < 4, `the save loaded after the reload shows another world (difference ${change})`);

  // Out to the device and back in: the downloaded archive imported is the same world again, and
  // what is not a save is refused with the saves left as they were.
  await session.press('Escape');
  await session.frames(10);
  await session.click(...DESKTOP.pauseMenu);
  await session.waitState('menu');
  await session.click(...DESKTOP.menuLoad);
  await session.frames(10);
  const loadScreen = await session.shot('15-load-screen');
  const [download] = await Promise.all([page.waitForEvent('download'), session.click(...DESKTOP.download)]);
  const archive = fs.readFileSync(await download.path());
  assert.equal(archive.subarray(0, 6).toString('hex'), '377abcaf271c', 'the download is no 7z archive');
  figure('desktop_save_kb', (archive.length / 1024).toFixed(0));
  const pick = async (name, buffer) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), session.click(...DESKTOP.fromDevice)]);
    await chooser.setFiles({ name, mimeType: 'application/x-7z-compressed', buffer });
    await session.frames(30);
  };
  // Map 1's thumbnail, which the pointer's hover over its row leaves alone.
  const FIRST_SAVE_BUTTON = { x: 138, y: 525, width: 52, height: 52 };
  const errorsBefore = session.errors.length;
  const refused = [
    ['empty.7z', Buffer.alloc(0)],
    ['notes.7z', Buffer.from('these are not the blocks you are looking for\n')],
    ['damaged.7z', archive.subarray(0, Math.floor(archive.length / 2))],
  ];
  for (const [name, buffer] of refused) {
    await pick(name, buffer);
    const after = await session.shot(`16-refused-${path.basename(name, '.7z')}`);
    // The message takes the room above the list; the list itself still ends with Map 1.
    assert.ok(difference(loadScreen, after, { x: 128, y: 380, width: 600, height: 150 }) > 2, `${name}: no message`);
    assert.ok(difference(loadScreen, after, FIRST_SAVE_BUTTON) < 1, `${name}: the list changed`);
  }
  session.errors.splice(errorsBefore);
  const beforeImport = session.lines.length;
  await pick('island.7z', archive);
  await session.waitLine(/^load screen: Imported as Map 2$/, { from: beforeImport, timeout: 60000 });
  await session.frames(10);
  const imported = await session.shot('17-imported');
  // The rows move up for Map 2 below Map 1: the autosave's thumbnail now stands two rows above
  // where Map 1's stood, over the sky before.
  const twoRowsUp = { ...FIRST_SAVE_BUTTON, y: FIRST_SAVE_BUTTON.y - 160 };
  assert.ok(difference(loadScreen, imported, twoRowsUp) > 10, 'the import added no row');
  const fromDevice = await loadSave('18', DESKTOP.secondSave);
  const sameAgain = difference(loadedAfter, fromDevice, world);
  assert.ok(sameAgain < 4, `the imported save shows another world (difference ${sameAgain})`);

  figure('desktop_wasm_heap_mb', (await page.evaluate(() => HEAP8.buffer.byteLength / 2 ** 20)).toFixed(0));
  assertNoErrors(session);
});

// What the issue asks to be measured: the page's start to a playable 512 island of a given seed
// (the desktop's figure comes from `voxisle --headless --gles --seed 42 --world-size 0`), and
// the memory the wasm heap holds after a straight flight of 20 s (200 blocks) from the middle
// out to the rim.
test('figures: the start to a playable island, and the memory after a flight', async (t) => {
  const session = await Session.open(browser, {
    url: server.url,
    shots,
    name: 'figures',
    context: { viewport: DESKTOP.viewport, deviceScaleFactor: 1 },
    arguments: ['--seed', '42', '--world-size', '0', '--fly'],
  });
  t.after(() => session.close());
  const start = Date.now();
  await session.page.goto(server.url);
  await session.waitState('game', 120000);
  await session.waitLine(VIEW_COMPLETE, { timeout: 120000 });
  figure('page_load_to_playable_512_ms', Date.now() - start);
  // Level, from the start's height: through hills and out over the rim.
  await session.click(640, 360);
  await session.hold('w', 20 * 60);
  await session.frames(30);
  assertDrawn(await session.shot('after-flight'), 'the island after the flight');
  const memory = await session.page.evaluate(() => ({
    wasm: HEAP8.buffer.byteLength,
    js: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  figure('wasm_heap_after_flight_mb', (memory.wasm / 2 ** 20).toFixed(0));
  figure('js_heap_after_flight_mb', (memory.js / 2 ** 20).toFixed(0));
  assertNoErrors(session);
});

// The phone: a portrait viewport at a phone's density, driven by fingers only.
const PHONE = {
  viewport: { width: 412, height: 915 },
  ratio: 2.625,
  menuGenerator: [202, 687],
  preview: [194, 492],
  generate: [323, 724],
  // The game's buttons and touch squares.
  pause: [372, 260],
  inventory: [372, 331],
  jump: [274, 778],
  dig: [45, 778],
  place: [274, 549],
  pauseSave: [186, 681],
};

test('phone tour: fingers on the stick, the look, the squares and the buttons', async (t) => {
  const session = await Session.open(browser, {
    url: server.url,
    shots,
    name: 'phone',
    context: { viewport: PHONE.viewport, deviceScaleFactor: PHONE.ratio, isMobile: true, hasTouch: true },
    clockTime: CLOCK_TIME,
  });
  t.after(() => session.close());
  const view = { x: 0, y: 0, width: PHONE.viewport.width * PHONE.ratio, height: PHONE.viewport.height * PHONE.ratio };

  figure('phone_load_to_menu_ms', await session.load());
  assertDrawn(await session.shot('01-menu'), 'the menu');
  await session.tap(...PHONE.menuGenerator);
  await session.waitState('generator');
  await session.frames(10);
  const preview = await session.shot('02-generator');
  await session.pinch(PHONE.preview, 60, 2);
  await session.swipe(PHONE.preview, [PHONE.preview[0] + 60, PHONE.preview[1] + 40]);
  await session.frames(5);
  const moved = await session.shot('03-generator-pinched');
  assert.ok(difference(preview, moved) > 2, 'the pinch and the drag did not move the preview');

  const from = session.lines.length;
  await session.tap(...PHONE.generate);
  await session.waitState('game', 120000);
  await session.waitLine(VIEW_COMPLETE, { from, timeout: 120000 });
  await session.frames(30);
  // The first touch takes the pointer; then the squares are drawn.
  await session.tap(300, 380);
  await session.frames(10);
  const arrived = await session.shot('04-game');
  assertDrawn(arrived, 'the world', view);

  // The stick: a finger landing on the left half and pushed up walks forward.
  await session.swipe([100, 500], [100, 420], { steps: 5, holdFrames: 60 });
  // The look: a finger dragging on the right half turns.
  await session.swipe([300, 380], [360, 370], { steps: 15 });
  await session.frames(10);
  const walked = await session.shot('05-walked');
  assert.ok(difference(arrived, walked) > 3, 'the stick and the look did not change the view');
  const squares = regionStats(walked, { x: 0, y: 0, width: view.width, height: view.height });
  assert.ok(squares.colours > 24, 'the game view is blank');

  // Jump, dig and place through their squares; each tap must leave the game running.
  const errorsBefore = session.errors.length;
  for (const label of ['jump', 'dig', 'place']) {
    await session.tap(...PHONE[label]);
    await session.frames(10);
    await session.shot(`06-${label}`);
  }
  assert.equal(session.errors.length, errorsBefore);

  await session.tap(...PHONE.inventory);
  await session.frames(10);
  assertDrawn(await session.shot('07-inventory'), 'the inventory');
  await session.tap(...PHONE.inventory);
  await session.frames(10);

  await session.tap(...PHONE.pause);
  await session.frames(10);
  assertDrawn(await session.shot('08-paused'), 'the pause screen');
  const beforeSave = session.lines.length;
  await session.tap(...PHONE.pauseSave);
  await session.waitLine(SAVED, { from: beforeSave, timeout: 60000 });
  await session.frames(10);
  await session.shot('09-saved');
  assertNoErrors(session);
});

