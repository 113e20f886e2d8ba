// The game's page as a test drives it: what the running game answers (Module.ccall of the
// queries the web build exports), touches and clicks on named objects, waits, frame counts.
export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export const tapPoint = (page, path) => page.evaluate((p) => {
  if (!window.Module || !Module.ccall || !Module.framesDrawn) return '';
  return Module.ccall('rubblex_tap_point', 'string', ['string'], [p]);
}, path);
export const stored = (page, key) => page.evaluate(
    (k) => Module.ccall('rubblex_stored_value', 'string', ['string'], [k]), key);
export async function waitFor(page, what, timeout = 20000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (typeof what == 'string' ? await tapPoint(page, what) : await what()) return true;
    await sleep(100);
  }
  return false;
}
// A touch on the object's screen point, converted from surface pixels (bottom-left) to the
// page's CSS pixels; with `mouse`, a click of the mouse instead (a desktop browser's).
export async function tap(page, path, mouse = false) {
  const point = await tapPoint(page, path);
  if (!point) return false;
  const [x, y] = point.split(' ').map(Number);
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return {w: c.width, h: c.height, left: r.left, top: r.top, cw: r.width, ch: r.height};
  });
  const at = [box.left + x * box.cw / box.w, box.top + (box.h - y) * box.ch / box.h];
  if (mouse) await page.mouse.click(at[0], at[1], {delay: 30});
  else await page.touchscreen.tap(at[0], at[1]);
  return true;
}
// Taps `path` until `next` shows (a tap during a fade may go unanswered).
export async function tapUntil(page, path, next, tries = 4, mouse = false) {
  for (let i = 0; i < tries; ++i) {
    if (!(await waitFor(page, path, 15000))) return false;
    await sleep(400);
    await tap(page, path, mouse);
    if (await waitFor(page, next, 4000)) return true;
  }
  return false;
}
export const firstFrame = (page, timeout = 30000) =>
    page.waitForFunction('window.Module && Module.framesDrawn > 0', {timeout}).then(() => true, () => false);
export async function framesPerSecond(page, ms = 3000) {
  const start = await page.evaluate(() => [Module.framesDrawn, performance.now()]);
  await sleep(ms);
  const end = await page.evaluate(() => [Module.framesDrawn, performance.now()]);
  return (end[0] - start[0]) * 1000 / (end[1] - start[1]);
}
