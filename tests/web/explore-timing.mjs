import puppeteer from 'puppeteer-core';
import {startServer} from '../../web/serve.mjs';
import {mkdtempSync} from 'node:fs';
const {server, url} = await startServer('/work/web/build/web');
const profile = mkdtempSync('/tmp/rubblex-profile-');
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox','--disable-gpu','--disable-quic','--no-first-run','--disable-background-networking','--disable-component-update','--disable-sync', '--enable-unsafe-swiftshader'], userDataDir: profile});
for (let i = 0; i < 2; ++i) {
const ctx = await browser.createBrowserContext();
const page = await ctx.newPage();
await page.setViewport({width: 540, height: 960});
await page.evaluateOnNewDocument(() => { window.Module = undefined; document.addEventListener('DOMContentLoaded', () => {}); });
await page.goto(url + '?--play-level=0+0');
await page.waitForFunction('window.Module && Module.framesDrawn > 0');
const t = await page.evaluate(() => ({first: Module.firstFrameMs, ready: Module.runtimeReadyMs, res: performance.getEntriesByType('resource').map(r => [r.name.split('/').pop(), Math.round(r.startTime), Math.round(r.responseEnd), r.transferSize]), nav: performance.getEntriesByType('navigation')[0].responseEnd}));
console.log(JSON.stringify(t));
await page.reload();
await page.waitForFunction('window.Module && Module.framesDrawn > 0');
console.log('repeat', await page.evaluate(() => Module.firstFrameMs));
await ctx.close();
}
await browser.close(); server.close();
