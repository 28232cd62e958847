// The browser build, played in headless Chromium and held against the desktop build:
//  - a scripted run (the input script in the page's address, fixed frame length) writes the
//    same trace as the desktop's headless run of the same seed and script, byte for byte, and
//    its menu and run frames show what the desktop's screenshots of those frames show;
//  - the page fills the window with the portrait game between bars, and a mouse click on the
//    play button starts a run;
//  - a first start (loading screen, consent, tutorial, game) saves to IndexedDB, and after a
//    reload the stored preferences are the desktop's after the same start, byte for byte.
// Usage: node --experimental-websocket tests/web/web_check.mjs BUILD_WEB_DIR DESKTOP_BINARY
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { Browser } from './Browser.mjs';
import { Png, distance } from './Png.mjs';
import { serve } from './StaticServer.mjs';

const [webDir, desktop] = process.argv.slice(2).map((p) => p && resolve(p));
if (!webDir || !desktop) {
  console.error('usage: web_check.mjs BUILD_WEB_DIR DESKTOP_BINARY');
  process.exit(2);
}
const content = resolve(dirname(fileURLToPath(import.meta.url)), '../../content');
const DT = '0.016666666666666666';  // the desktop's default frame, spelt out for both
const PAGE = { width: 600, height: 900 };  // wider than the game: bars at the sides
const work = mkdtempSync(join(tmpdir(), 'moodcut-web-check-'));

let passed = 0, failed = 0;
function check(name, ok, detail = '') {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? 'ok' : 'FAIL'}: ${name}${ok || !detail ? '' : '\n  ' + detail}`);
}

function runDesktop(args) {
  const r = spawnSync(desktop, ['--headless', '--content', content, ...args], {
    encoding: 'utf8', env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' },
  });
  if (r.status !== 0) throw new Error(`desktop run failed (${r.status}): ${r.stderr}`);
  return r.stdout;
}

// Opens the game with these address words and waits until it ends; its exit status.
async function playInPage(browser, base, words, ms = 120000) {
  await browser.open(`${base}/moodcut.html?${words}`);
  await browser.waitFor('Module.moodcutStatus !== undefined', ms, 'the game to end');
  return browser.evaluate('Module.moodcutStatus');
}

// The game's 1080 x 1920 canvas inside an output of this size, as the game letterboxes it.
function letterbox(width, height) {
  const scale = Math.min(width / 1080, height / 1920);
  const w = Math.floor(1080 * scale + 0.5), h = Math.floor(1920 * scale + 0.5);
  return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), w, h };
}
function canvasPixel(png, cx, cy) {
  const box = letterbox(png.width, png.height);
  return png.at(Math.min(png.width - 1, Math.floor(box.x + (cx / 1080) * box.w)),
                Math.min(png.height - 1, Math.floor(box.y + (cy / 1920) * box.h)));
}
// The share of a 24 x 40 grid of canvas points where two pictures show the same colour.
function sameShare(a, b, tolerance = 60) {
  let same = 0, all = 0;
  for (let gy = 0; gy < 40; ++gy)
    for (let gx = 0; gx < 24; ++gx, ++all) {
      const cx = (gx + 0.5) * 45, cy = (gy + 0.5) * 48;
      if (distance(canvasPixel(a, cx, cy), canvasPixel(b, cx, cy)) <= tolerance) ++same;
    }
  return same / all;
}

const { url, server } = await serve(webDir);
const browser = await Browser.launch(PAGE);
try {
  // 1. A scripted run: trace and frames against the desktop's.
  const script = ['at 0.5 click PlayButton', 'at 1.6 tap 540 1500', 'at 2.3 tap 540 1500', 'at 3.1 tap 300 1200',
    'at 4 tap 800 1400', 'at 5 key back'].join('\n');
  const frames = 360, shots = [20, 250];
  writeFileSync(join(work, 'input.txt'), script + '\n');
  runDesktop(['--scene', '2', '--seed', '7', '--dt', DT, '--frames', String(frames), '--data-dir', join(work, 'desktop-run'),
    '--input', join(work, 'input.txt'), '--trace', join(work, 'trace.jsonl'),
    ...shots.flatMap((f) => ['--screenshot', `${f}:${join(work, `shot-${f}.png`)}`])]);
  const started = Date.now();
  const status = await playInPage(browser, url, `scene=2&seed=7&dt=${DT}&frames=${frames}&trace&shot=${shots.join(',')}` +
    `&input=${encodeURIComponent(script.split('\n').join(';'))}`);
  const seconds = (Date.now() - started) / 1000;
  check('the scripted run ends with status 0', status === 0, `status ${status}; console:\n${browser.console.join('\n')}`);
  const webTrace = await browser.evaluate('Module.moodcutTrace()');
  const desktopTrace = readFileSync(join(work, 'trace.jsonl'), 'utf8');
  const firstDiff = (() => {
    const a = webTrace.split('\n'), b = desktopTrace.split('\n');
    for (let i = 0; i < Math.max(a.length, b.length); ++i)
      if (a[i] !== b[i]) return `line ${i + 1}:\n  browser: ${a[i]}\n  desktop: ${b[i]}`;
    return '';
  })();
  check(`the trace is the desktop's, byte for byte (${desktopTrace.split('\n').length - 1} lines)`,
    webTrace === desktopTrace && desktopTrace.includes('UI.onGameStart'), firstDiff);
  const pictures = {};
  for (const f of shots) {
    const web = new Png(Buffer.from(await browser.evaluate(`Module.moodcutFile('/shot-${f}.png')`), 'base64'));
    const ours = new Png(readFileSync(join(work, `shot-${f}.png`)));
    pictures[f] = { web, ours };
    const share = sameShare(web, ours);
    check(`frame ${f} in the browser shows the desktop's picture (${(share * 100).toFixed(1)}% of points alike)`, share >= 0.95);
  }
  const change = 1 - sameShare(pictures[shots[0]].web, pictures[shots[1]].web);
  check(`the run's frame is not the menu's (${(change * 100).toFixed(1)}% of points differ)`, change >= 0.05);
  console.log(`(${frames} frames in ${seconds.toFixed(1)} s in the browser)`);

  // 2. The page as a player sees it: bars beside the portrait game, and the mouse plays.
  await browser.open(`${url}/moodcut.html?scene=2&seed=5&trace`);
  await browser.waitFor('typeof Module.moodcutSyncData === "function" && Module.calledRun', 60000, 'the game to start');
  await new Promise((r) => setTimeout(r, 1500));
  const menu = new Png(await browser.screenshot());
  const box = letterbox(PAGE.width, PAGE.height);
  const bar = menu.at(Math.floor(box.x / 2), PAGE.height / 2), inside = canvasPixel(menu, 20, 960);
  const background = canvasPixel(pictures[shots[0]].ours, 20, 960);
  check('the page shows the game between black bars', distance(bar, [0, 0, 0]) <= 6 && distance(inside, background) <= 12,
    `bar ${bar}, game area ${inside}, desktop ${background}`);
  const menuShare = sameShare(menu, pictures[shots[0]].ours);
  check(`the page's menu is the desktop's menu (${(menuShare * 100).toFixed(1)}% of points alike)`, menuShare >= 0.9);
  // A point of the play button: the menu goes when the run starts.
  const playAt = [400, 700];  // on the green, beside the triangle
  const button = canvasPixel(pictures[shots[0]].ours, ...playAt);
  await browser.click(box.x + (playAt[0] / 1080) * box.w, box.y + (playAt[1] / 1920) * box.h);
  await new Promise((r) => setTimeout(r, 1500));
  const after = canvasPixel(new Png(await browser.screenshot()), ...playAt);
  check('a mouse click on the play button starts a run',
    distance(canvasPixel(menu, ...playAt), button) <= 12 && distance(after, button) > 60, `button ${button}, after ${after}`);

  // 3. A first start saves to IndexedDB; a reload reads the same store the desktop has after it.
  const startFrames = 600;
  runDesktop(['--seed', '3', '--dt', DT, '--frames', String(startFrames), '--autoplay', '--data-dir', join(work, 'desktop-start')]);
  const expected = runDesktop(['--data-dir', join(work, 'desktop-start'), '--dump-prefs']).trim();
  const newProfile = `${url}/moodcut.html?seed=3&dt=${DT}&frames=${startFrames}&autoplay&trace`;
  await browser.open('about:blank');  // the last page's own sync on leaving is done before the store is emptied
  await new Promise((r) => setTimeout(r, 500));
  await browser.send('Storage.clearDataForOrigin', { origin: url, storageTypes: 'indexeddb' });
  const firstStatus = await playInPage(browser, url, newProfile.split('?')[1]);
  const firstTrace = await browser.evaluate('Module.moodcutTrace()');
  check('a first start goes through consent and the tutorial to the game',
    firstStatus === 0 && /"scene load","args":\[1\]/.test(firstTrace) && /"scene load","args":\[2\]/.test(firstTrace),
    `status ${firstStatus}`);
  await browser.waitFor('Module.moodcutSyncedAll()', 10000, 'the store to reach IndexedDB');
  await playInPage(browser, url, 'dump-prefs', 60000);
  const dumped = browser.console.find((line) => line.startsWith('{')) || '';
  check('after a reload the stored preferences are the desktop\'s', dumped === expected,
    `browser: ${dumped}\n  desktop: ${expected}`);
} catch (e) {
  check('the browser check ran to the end', false, e.stack || String(e));
} finally {
  await browser.close();
  server.close();
  if (!process.env.KEEP) rmSync(work, { recursive: true, force: true });
  else console.log(`kept ${work}`);
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
