// The web build played in Debian's Chromium, headless, driven by puppeteer-core, the way a phone
// player plays it: touches on a 390 x 844 screen. A fresh profile meets the consent screen, the
// intro's start, the world map and a level, where five taps break stone (the store's hammer
// values are read back from the page); a reload finds the progress kept, and a second tab is
// refused. It also measures what the web build is held to (sizes, the first visit's download,
// the first frame against the native program's start, frames per second, the picture against
// the native one) and prints them, then `N passed, N failed`.
//
//   node tests/web/browser-test.mjs BUILD_WEB_DIR [--native PROGRAM] [--shots DIR] [--strict-aims]
//
// The sizes are checks; the aims that hang on the machine's speed (download, start, frames per
// second) are printed as met or missed and fail the run only with --strict-aims, so a busy or
// small machine does not make the test flaky. Exit code 77 (a skip for CTest) when the build,
// Chromium or puppeteer-core is missing.
import {execFileSync, spawnSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

import {startServer} from '../../web/serve.mjs';
import {firstFrame, framesPerSecond, sleep, stored, tap, tapPoint, tapUntil, waitFor} from './game-page.mjs';
import {meanColour, readPng} from './png.mjs';

const SKIP = 77;
const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : undefined;
};
const buildDir = args[0];
const nativeProgram = option('--native');
const shotsDir = option('--shots');
const strictAims = args.includes('--strict-aims');

function skip(why) {
  console.log(`browser test skipped: ${why}`);
  process.exit(SKIP);
}
if (!buildDir || !existsSync(join(buildDir, 'index.html')) || !existsSync(join(buildDir, 'rubblex.wasm')))
  skip(`no web build in '${buildDir}' (./scripts/web.sh --build-only makes it)`);
const chromium = process.env.CHROMIUM ||
    ['chromium', 'chromium-browser'].map((name) => {
      const found = spawnSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'});
      return found.status == 0 ? found.stdout.trim() : '';
    }).find(Boolean);
if (!chromium) skip('no chromium on PATH (set CHROMIUM to its path)');
let puppeteer;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch {
  skip('puppeteer-core is not installed (./scripts/web.sh --build-only installs it)');
}

// checks
let passed = 0, failed = 0;
const figures = [];
function check(name, ok, detail = '') {
  if (ok) ++passed;
  else ++failed;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ` (${detail})` : ''}`);
  return ok;
}
// An aim of speed: a check with --strict-aims, else a figure that says whether it was met.
function aim(name, ok, detail = '') {
  if (strictAims) return check(name, ok, detail);
  console.log(`${ok ? 'met ' : 'MISS'} aim: ${name}${detail ? ` (${detail})` : ''}`);
  figures.push(`aim ${ok ? 'met' : 'missed'}: ${name}`);
  return ok;
}
function figure(text) {
  figures.push(text);
  console.log(`     ${text}`);
}

// the browser
const PHONE = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const TABLET = {width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
const profile = mkdtempSync(join(tmpdir(), 'rubblex-chromium-'));
const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               `--user-data-dir=${profile}`, '--enable-unsafe-swiftshader',
               '--autoplay-policy=user-gesture-required'];  // a phone's rule for sound
if (process.getuid?.() === 0) flags.push('--no-sandbox');  // Chromium refuses root otherwise
const {server, url, sent, resetSent, warmed} = await startServer(buildDir);
await warmed;
const browser = await puppeteer.launch({executablePath: chromium, headless: true, args: flags,
                                        userDataDir: profile, protocolTimeout: 60000});
const errors = [];
function watch(page, label) {
  page.on('pageerror', (error) => errors.push(`${label}: ${error.message}`));
  page.on('console', (message) => {
    if (/abort|uncaught|exception/i.test(message.text())) errors.push(`${label}: ${message.text()}`);
  });
  return page;
}

async function shot(page, name) {
  if (shotsDir) await page.screenshot({path: join(shotsDir, `${name}.png`)});
}

const CONSENT = 'Canvas/PanelChooseAds/AcceptPersonalized';
const INTRO_PLAY = 'CommonUi/StartPanel/Play';
const MAP_TUTORIAL = 'CommonUi/TutorialLayer/TutorialMove/Ok';
const LEVEL_MARKER = 'LevelMarker/Select';
const PLAY_LEVEL = 'CommonUi/WorldPlayLevel/Play';
const BREAK_TUTORIAL = 'CommonUi/TutorialLayer/TutorialBreak/Ok';
const SOLUTION_TUTORIAL = 'CommonUi/TutorialLayer/TutorialSelectSolution/Ok';

try {
  // sizes
  const wasm = readFileSync(join(buildDir, 'rubblex.wasm'));
  const wasmGz = gzipSync(wasm, {level: 9}).length;
  figure(`wasm ${(wasm.length / 1e6).toFixed(2)} MB, ${(wasmGz / 1e6).toFixed(2)} MB gzipped; ` +
         `data package ${(statSync(join(buildDir, 'rubblex.data')).size / 1e6).toFixed(2)} MB`);
  check('the wasm is at most 6 MB and 2.5 MB gzipped', wasm.length <= 6e6 && wasmGz <= 2.5e6);

  // a first visit
  const page = watch(await browser.newPage(), 'tab');
  await page.setViewport(PHONE);
  resetSent();
  await page.goto(url);
  const drawn = await firstFrame(page);
  const firstVisitBytes = sent();
  const firstFrameMs = drawn ? await page.evaluate('Module.firstFrameMs') : NaN;
  figure(`first visit: ${(firstVisitBytes / 1e6).toFixed(2)} MB downloaded before the first ` +
         `frame, which came ${firstFrameMs.toFixed(0)} ms after the page started`);
  check('the game draws its first frame', drawn);
  aim('the first visit downloads at most 9 MB before the first frame', firstVisitBytes <= 9e6);
  check('a fresh profile meets the consent screen', await waitFor(page, CONSENT));
  await sleep(800);
  await shot(page, 'consent');

  const audioState = () => page.evaluate(() =>
      Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
  const soundBefore = await audioState();
  check('the consent answered, the intro starts', await tapUntil(page, CONSENT, INTRO_PLAY));
  const soundAfter = await audioState();
  check('the sound plays from the first tap on', soundBefore != 'running' && soundAfter == 'running',
        `${soundBefore} -> ${soundAfter}`);
  await sleep(800);
  await shot(page, 'intro');
  check('the intro\'s start leads to the world map', await tapUntil(page, INTRO_PLAY, MAP_TUTORIAL, 3) ||
        await waitFor(page, LEVEL_MARKER, 1000));
  await sleep(800);
  await shot(page, 'world-map');
  check('a mouse click is a tap too (the map\'s tutorial closes)',
        await tapUntil(page, MAP_TUTORIAL, async () => !(await tapPoint(page, MAP_TUTORIAL)), 2, true));
  check('a level marker on the map opens its panel', await tapUntil(page, LEVEL_MARKER, PLAY_LEVEL));
  check('the panel\'s play button opens the level', await tapUntil(page, PLAY_LEVEL, BREAK_TUTORIAL));
  await tapUntil(page, BREAK_TUTORIAL, async () => !(await tapPoint(page, BREAK_TUTORIAL)), 3);
  await sleep(500);
  await shot(page, 'level');

  const before = {uses: Number(await stored(page, 'inventory/currenthammerusesleft')),
                  hits: Number(await stored(page, 'statistics/hammerhits') || 0)};
  // Five blows on places around the cube, which stands in the middle of the screen. A tutorial
  // comes up after a few blows (picking a solution) and takes the tap that comes with it: it is
  // closed, and that tap is made again.
  const places = [[0, 0], [-45, -35], [45, -35], [-45, 45], [45, 45]];
  const hits = async () => Number(await stored(page, 'statistics/hammerhits') || 0);
  let taps = 0;
  for (let blow = 0; blow < places.length && taps < 10; ++taps) {
    for (const tutorial of [BREAK_TUTORIAL, SOLUTION_TUTORIAL])
      if (await tap(page, tutorial)) await sleep(700);
    const middle = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.clientWidth / 2, c.clientHeight / 2];
    });
    await page.touchscreen.tap(middle[0] + places[blow][0], middle[1] + places[blow][1]);
    if (await waitFor(page, async () => (await hits()) == before.hits + blow + 1, 1500)) ++blow;
  }
  const hitsDone = (await hits()) == before.hits + places.length;
  const after = {uses: Number(await stored(page, 'inventory/currenthammerusesleft')),
                 hits: Number(await stored(page, 'statistics/hammerhits'))};
  check('five taps on the cube are five blows in the store', hitsDone &&
        after.uses == before.uses - 5, `${taps} taps; uses ${before.uses} -> ${after.uses}, hits ${before.hits} -> ${after.hits}`);

  // frames per second in the level
  const phoneFps = await framesPerSecond(page);
  const surface = await page.evaluate(() => [document.getElementById('canvas').width,
                                             document.getElementById('canvas').height]);
  figure(`${phoneFps.toFixed(1)} frames/s in a level at 390 x 844 (device pixel ratio 3, ` +
         `surface ${surface[0]} x ${surface[1]})`);
  aim('at least 50 frames/s at 390 x 844 with the capped pixel ratio', phoneFps >= 50);
  await page.setViewport(TABLET);
  await sleep(500);
  const resized = await page.evaluate(() => [document.getElementById('canvas').width,
                                             document.getElementById('canvas').height]);
  check('the surface follows the page to 540 x 960', resized[0] == 540 && resized[1] == 960,
        `${resized[0]} x ${resized[1]}`);
  const tabletFps = await framesPerSecond(page);
  figure(`${tabletFps.toFixed(1)} frames/s in a level at 540 x 960 (pixel ratio 1)`);
  aim('60 frames/s at 540 x 960', tabletFps >= 59);
  await page.setViewport(PHONE);

  // A notched phone's insets (what env(safe-area-inset-*) gives there) keep the canvas, and so
  // the game's picture, out of the notch and the home bar.
  const inset = async (top, bottom) => {
    await page.evaluate(([t, b]) => {
      document.documentElement.style.setProperty('--safe-top', t);
      document.documentElement.style.setProperty('--safe-bottom', b);
    }, [top, bottom]);
    await sleep(500);
    return page.evaluate(() => {
      const c = document.getElementById('canvas'), box = c.getBoundingClientRect();
      return {top: box.top, bottom: box.bottom, width: c.width, height: c.height};
    });
  };
  const notched = await inset('47px', '34px');
  await inset('env(safe-area-inset-top, 0px)', 'env(safe-area-inset-bottom, 0px)');
  check('the canvas keeps out of a notch and a home bar', notched.top == 47 &&
        notched.bottom == PHONE.height - 34 && Math.abs(notched.height / notched.width -
        (PHONE.height - 81) / PHONE.width) < 0.01, JSON.stringify(notched));

  // a reload: the saved game is IndexedDB's
  await page.evaluate(() => new Promise((done) => {
    Module.onStoreSynced = done;
    Module.syncStore();
  }));
  await page.reload();
  check('after a reload the game starts again', await firstFrame(page));
  await sleep(2500);
  const kept = {uses: Number(await stored(page, 'inventory/currenthammerusesleft')),
                hits: Number(await stored(page, 'statistics/hammerhits'))};
  check('the progress is kept over a reload (no consent screen, the same hammer)',
        kept.uses == after.uses && kept.hits == after.hits && !(await tapPoint(page, CONSENT)),
        `uses ${kept.uses}, hits ${kept.hits}`);

  // a second tab on the same store
  const second = watch(await browser.newPage(), 'second tab');
  await second.setViewport(PHONE);
  await second.goto(url);
  const refused = await second.waitForFunction('window.Module && Module.refused', {timeout: 15000})
                      .then(() => true, () => false);
  await sleep(1000);
  const secondFrames = await second.evaluate('Module.framesDrawn || 0');
  const message = await second.evaluate(() => document.getElementById('status').textContent);
  check('a second tab is refused with a message', refused && secondFrames == 0 &&
        /another tab/.test(message), message);
  await second.close();

  // the shop, for its picture
  await page.goto(`${url}?--scene=Shop`);
  await firstFrame(page);
  await sleep(2500);
  await shot(page, 'shop');

  // offline: the service worker installed after the first visit's first frame keeps the game
  const workerReady = await page.evaluate(() => navigator.serviceWorker.ready.then(() => true))
                          .catch(() => false);
  await page.setOfflineMode(true);
  await page.goto(url);
  const offline = await firstFrame(page);
  check('offline, the game still starts (the service worker keeps its files)',
        workerReady && offline && Number(await stored(page, 'statistics/hammerhits')) == after.hits);
  await page.setOfflineMode(false);

  // the browser's language is the game's on a first start
  const spanish = await browser.createBrowserContext();
  const es = watch(await spanish.newPage(), 'Spanish tab');
  await es.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', {get: () => ['es-ES', 'es']});
    Object.defineProperty(navigator, 'language', {get: () => 'es-ES'});
  });
  await es.setViewport(PHONE);
  await es.goto(url);
  await firstFrame(es);
  await waitFor(es, CONSENT);
  const language = await stored(es, 'settings/language');
  check('a browser set to Spanish starts the game in Spanish', /^es/i.test(language), language);
  const CJK = '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc';
  const hasFont = (tab) => tab.evaluate((path) => Module.FS.analyzePath(path).exists, CJK);
  const withoutCjk = !(await hasFont(es));
  await spanish.close();
  // A bad option in the address stops the game before its first frame, and the page says why.
  const bad = await browser.createBrowserContext();
  const badTab = watch(await bad.newPage(), 'bad option tab');
  await badTab.goto(`${url}?--frames=many`);
  await sleep(3000);
  const said = await badTab.evaluate(() => document.getElementById('status').textContent);
  check('a bad option is refused on the page with the reason', /could not start/.test(said) &&
        /--frames/.test(said) && !(await badTab.evaluate('Module.framesDrawn || 0')), said);
  await bad.close();

  // The scene of every language needs the other scripts' fonts: they come then, not before.
  const every = await browser.createBrowserContext();
  const dev = watch(await every.newPage(), 'languages tab');
  await dev.setViewport(PHONE);
  await dev.goto(`${url}?--scene=DevLanguages`);
  const devDrawn = await firstFrame(dev);
  check('the CJK font loads only where a language needs it', withoutCjk && devDrawn &&
        await hasFont(dev));
  await every.close();

  // the first frame of a level against the native program's start, with no other tab playing
  await page.close();
  if (nativeProgram) {
    // Three first visits of a level in fresh contexts, three native starts: the medians.
    const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const webRuns = [], nativeRuns = [];
    const data = mkdtempSync(join(tmpdir(), 'rubblex-native-'));
    for (let run = 0; run < 3; ++run) {
      const context = await browser.createBrowserContext();
      const fresh = watch(await context.newPage(), 'level tab');
      await fresh.setViewport(TABLET);
      await fresh.goto(`${url}?--play-level=0+0 --seed=7`);
      if (await firstFrame(fresh)) webRuns.push(await fresh.evaluate('Module.firstFrameMs'));
      await context.close();
      const started = process.hrtime.bigint();
      execFileSync(nativeProgram, ['--headless', '--offscreen', '--play-level', '0', '0', '--seed',
                                   '7', '--frames', '1', '--data-dir', join(data, `start${run}`)],
                   {stdio: 'ignore'});
      nativeRuns.push(Number(process.hrtime.bigint() - started) / 1e6);
    }
    const webMs = median(webRuns), nativeMs = median(nativeRuns);
    figure(`page load (navigation start) to a level's first frame, first visits: ` +
           `${webRuns.map((v) => v.toFixed(0)).join(', ')} ms; the native program's headless ` +
           `start to its first frame and exit: ${nativeRuns.map((v) => v.toFixed(0)).join(', ')} ms ` +
           `(medians ${webMs.toFixed(0)} and ${nativeMs.toFixed(0)} ms, ${(webMs / nativeMs).toFixed(2)} x)`);
    aim('the page\'s first frame within 4 x the native start', webMs <= 4 * nativeMs);
    const level = await browser.createBrowserContext();

    // the same level, seed and frame in both
    const frames = 90;
    const shotPath = join(data, 'native.png');
    execFileSync(nativeProgram, ['--headless', '--play-level', '0', '0', '--seed', '7', '--frames',
                                 String(frames), '--window', '540x960', '--screenshot', shotPath,
                                 '--data-dir', join(data, 'second')], {stdio: 'ignore'});
    const pictured = watch(await level.newPage(), 'picture tab');
    await pictured.setViewport(TABLET);
    await pictured.goto(`${url}?--play-level=0+0 --seed=7 --frames=${frames} --screenshot=/tmp/level.png`);
    const ended = await pictured.waitForFunction('window.Module && Module.ended !== undefined',
                                                 {timeout: 30000}).then(() => true, () => false);
    if (check('the web build writes the same level\'s picture', ended)) {
      const bytes = await pictured.evaluate(() => Array.from(Module.FS.readFile('/tmp/level.png')));
      writeFileSync(join(data, 'web.png'), Buffer.from(bytes));
      if (shotsDir) writeFileSync(join(shotsDir, 'level-web-frame.png'), Buffer.from(bytes));
      const web = meanColour(readPng(join(data, 'web.png')));
      const native = meanColour(readPng(shotPath));
      const worst = Math.max(...web.map((v, i) => Math.abs(v - native[i]) / 255));
      figure(`mean colour of frame ${frames} of level 0 0 (seed 7): web ` +
             `${web.map((v) => v.toFixed(1)).join(' ')}, native ` +
             `${native.map((v) => v.toFixed(1)).join(' ')} (largest difference ` +
             `${(worst * 100).toFixed(2)} %)`);
      check('the level looks the same in the browser and natively (mean colours within 3 %)',
            worst <= 0.03);
    }
    await level.close();
    rmSync(data, {recursive: true, force: true});
  }
  check('no page error or abort on the way', errors.length == 0, errors.slice(0, 3).join('; '));
} catch (error) {
  check('the run went through', false, error.stack || String(error));
} finally {
  await browser.close().catch(() => {});
  server.close();
  rmSync(profile, {recursive: true, force: true});
}
console.log('figures:');
for (const f of figures) console.log(`  ${f}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
