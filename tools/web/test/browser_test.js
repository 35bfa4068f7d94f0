// Plays the browser build in Debian's headless Chromium on a phone viewport
// (360x740, device scale 3, touch): the home screen appears, touch taps play
// level 1 to the win panel and NEXT, a reload shows level 2 (the save kept in
// IndexedDB), the back gesture is the game's back key, a reload with the network
// cut off still starts the game and plays a level seen before, and the console
// has no errors. Prints the download before the first level, per
// level, the time to the first frame and the puzzle screen's frame time.
//   node browser_test.js SITE_DIR [SHOTS_DIR]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

const site = path.resolve(process.argv[2] || 'build-web/site');
const shots = path.resolve(process.argv[3] || path.join(site, '..', 'browser-test'));
const kCanvasW = 580, kCanvasH = 1030;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
                '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream' };

// A static server that counts what it sends, raw and as it would be gzipped.
const served = [];
const gzipped = new Map();
let networkDown = false;  // the server is unreachable, as for a phone without a network
let precompressed = false;  // sends FILE.br where the browser accepts it, as tools/web/serve.py does
function serve() {
  const server = http.createServer((req, res) => {
    if (networkDown) {
      req.socket.destroy();
      return;
    }
    let rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(site, path.normalize(rel));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    // As a plain static server does: the browser may keep what it fetched.
    const modified = fs.statSync(file).mtime.toUTCString();
    if (req.headers['if-modified-since'] === modified) {
      res.writeHead(304).end();
      return;
    }
    if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(body, { level: 9 }).length);
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Last-Modified': modified };
    let sent = body;
    if (precompressed && /\bbr\b/.test(req.headers['accept-encoding'] || '') && fs.existsSync(file + '.br')) {
      sent = fs.readFileSync(file + '.br');
      headers['Content-Encoding'] = 'br';
    }
    served.push({ rel, bytes: body.length, gz: gzipped.get(file), wire: sent.length, at: Date.now() });
    res.writeHead(200, headers);
    res.end(sent);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function fail(message) {
  throw new Error(message);
}

// The game's state and elements, as --dump-state prints them on the desktop.
async function dump(page) {
  const text = await page.evaluate(() => (window.Module && Module.calledRun && Module._kelvaro_dump_state
    ? Module.UTF8ToString(Module._kelvaro_dump_state()) : ''));
  const lines = text.split('\n');
  const elements = lines.filter((l) => / x=/.test(l)).map((l) => {
    const out = { kind: l.split(' ')[0] };
    for (const m of l.matchAll(/(\w+)=("[^"]*"|\S+)/g)) out[m[1]] = m[2].replace(/^"|"$/g, '');
    return out;
  });
  const screen = (lines.find((l) => l.startsWith('screen=')) || '').slice(7);
  const level = (lines.find((l) => l.startsWith('Gcatlvl=')) || 'Gcatlvl=-1').slice(8).split(',')[0];
  return { screen, level: Number(level), elements, kinds: new Set(elements.map((e) => e.kind)) };
}

async function waitFor(page, what, test, timeoutMs = 20000) {
  const until = Date.now() + timeoutMs;
  let last;
  while (Date.now() < until) {
    last = await dump(page);
    if (test(last)) return last;
    await page.waitForTimeout(100);
  }
  fail(`timed out waiting for ${what} (screen "${last && last.screen}")`);
}

// A tap at canvas units: the canvas is letterboxed in the page as on the desktop.
async function tap(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const s = Math.min(box.width / kCanvasW, box.height / kCanvasH);
  const px = box.x + (box.width - kCanvasW * s) / 2 + x * s;
  const py = box.y + (box.height - kCanvasH * s) / 2 + y * s;
  await page.touchscreen.tap(px, py);
  await page.waitForTimeout(120);  // the game sees a tap over two frames
}

function bytesSince(mark) {
  const part = served.slice(mark);
  return { files: part.length, raw: part.reduce((a, f) => a + f.bytes, 0), gz: part.reduce((a, f) => a + f.gz, 0) };
}
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;

async function main() {
  if (!fs.existsSync(path.join(site, 'index.html'))) fail(`no build in ${site} (tools/web.sh --build-only)`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?seed=5&lang=en`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvaro-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    chromiumSandbox: process.getuid() !== 0,  // Chromium's sandbox cannot run as root
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    viewport: { width: 360, height: 740 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  });
  const errors = [];
  const page = context.pages()[0] || (await context.newPage());
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  // What the game hands to the browser's share sheet.
  await page.addInitScript(() => {
    window.kvShared = [];
    navigator.share = (data) => { window.kvShared.push(data.text); return Promise.resolve(); };
    window.kvVibrations = [];
    navigator.vibrate = (ms) => { window.kvVibrations.push(ms); return true; };
  });
  try {
    // The home screen.
    await page.goto(url);
    await page.waitForFunction(() => window.kelvaroFirstFrameMs !== undefined, null, { timeout: 60000 });
    const firstFrameMs = await page.evaluate(() => window.kelvaroFirstFrameMs);
    const startDownload = bytesSince(0);
    await waitFor(page, 'the home screen', (d) => d.screen === 'lvlMap');
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(shots, 'home.png') });
    const pageLang = await page.evaluate(() => document.documentElement.lang);
    if (pageLang !== 'en') fail(`the page's language is "${pageLang}", expected en`);

    // Sharing from the options panel shares the page's own address; its close button closes it.
    // Sound goes on there, so that the phone buzzes in play.
    await tap(page, 522, 64);
    await waitFor(page, 'the options panel', (s) => s.kinds.has('obj_share'));
    await tap(page, 290, 300);
    await tap(page, 290, 720);
    await page.waitForTimeout(300);
    const shared = await page.evaluate(() => window.kvShared);
    const pageAddress = new URL(url).origin + '/';
    if (shared.length !== 1 || !shared[0].endsWith(pageAddress)) fail(`shared ${JSON.stringify(shared)}, expected the page's ${pageAddress}`);
    await tap(page, 290, 840);
    await waitFor(page, 'the options panel closed', (s) => !s.kinds.has('obj_share') && s.screen === 'lvlMap');

    // Level 1, spelt with touch taps on its tiles.
    let mark = served.length;
    await tap(page, 290, 640);
    let d = await waitFor(page, 'the puzzle of level 1', (s) => s.screen === 'lvl0' && s.kinds.has('btn_input'));
    // The sound runs once touched. (Headless Chromium does not lock sound
    // before a touch as a phone does, so this shows the mixer open and running.)
    const audio = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    if (audio !== 'running') fail(`after the first touch the sound is "${audio}", expected running`);
    // The music is not in the first download: it comes after the first frame, before it is heard.
    if (!served.some((f) => f.rel === '/sounds/sound_background.ogg')) fail('the music was never fetched');
    const word = (d.elements.find((e) => e.kind === 'hud_input_bck_MAMA') || {}).txt;
    if (word !== 'SUN') fail(`level 1 is "${word}", expected SUN`);
    await page.waitForTimeout(1500);  // pictures arrive, the cover fades
    await page.evaluate(() => Module._kelvaro_frame_ms());
    await page.waitForTimeout(2000);
    const frameMs = await page.evaluate(() => Module._kelvaro_frame_ms());
    await page.screenshot({ path: path.join(shots, 'puzzle.png') });
    const tiles = d.elements.filter((e) => e.kind === 'btn_input');
    for (const slot of d.elements.filter((e) => e.kind === 'btn_input_done')) {
      const i = tiles.findIndex((t) => t.c === slot.c);
      if (i < 0) fail(`no tile for the letter ${slot.c}`);
      await tap(page, Number(tiles[i].x) + 42, Number(tiles[i].y) + 42);
      tiles.splice(i, 1);
    }
    d = await waitFor(page, 'the win panel', (s) => s.kinds.has('btn_next'));
    // The phone buzzes at each drop and at the win.
    const buzzes = await page.evaluate(() => window.kvVibrations);
    if (buzzes.length !== 4 || buzzes[3] !== 120) fail(`the buzzes were ${JSON.stringify(buzzes)}, expected three drops and a win`);
    await page.waitForTimeout(2500);  // the panel's entrance
    d = await dump(page);
    await page.screenshot({ path: path.join(shots, 'win.png') });
    const next = d.elements.find((e) => e.kind === 'btn_next');
    await tap(page, Number(next.x), Number(next.y));
    d = await waitFor(page, 'level 2 after NEXT', (s) => s.level === 1 && !s.kinds.has('btn_next'));
    const level1Download = bytesSince(mark);

    // A reload reads the save from IndexedDB: level 2 is next.
    await page.waitForTimeout(1500);  // the copy to IndexedDB runs after the write
    await page.reload();
    await waitFor(page, 'the home screen after a reload', (s) => s.screen === 'lvlMap', 60000);
    d = await dump(page);
    if (d.level !== 1) fail(`after a reload the game is at level ${d.level + 1}, expected 2`);
    mark = served.length;
    await tap(page, 290, 640);
    d = await waitFor(page, 'the puzzle of level 2', (s) => s.screen === 'lvl0' && s.kinds.has('btn_input'));
    const word2 = (d.elements.find((e) => e.kind === 'hud_input_bck_MAMA') || {}).txt;
    if (!word2 || word2 === 'SUN') fail(`after a reload the puzzle is "${word2}", expected level 2`);
    await page.waitForTimeout(1500);
    const level2Download = bytesSince(mark);
    await page.screenshot({ path: path.join(shots, 'level2.png') });

    // The phone's back gesture (the history's back) is the game's back key.
    await page.evaluate(() => history.back());
    await waitFor(page, 'the home screen after going back', (s) => s.screen === 'lvlMap');

    // Offline: the service worker's copy starts the game. (The browser's
    // offline switch does not reach the service worker's own requests, so the
    // server stops answering too.)
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    networkDown = true;
    await page.reload();
    await waitFor(page, 'the home screen offline', (s) => s.screen === 'lvlMap', 60000);
    await tap(page, 290, 640);
    await waitFor(page, 'the puzzle of level 2 offline', (s) => s.screen === 'lvl0' && s.kinds.has('btn_input'));
    await page.waitForTimeout(1500);
    await page.screenshot({ path: path.join(shots, 'offline.png') });
    const noteShown = () => page.evaluate(() => getComputedStyle(document.getElementById('offline-note')).display !== 'none');
    if (await noteShown()) fail('offline, the pictures of a level seen before are missing');
    // A level never opened has no pictures offline: the page says so instead of failing.
    await page.evaluate(() => Module.kvRequestFile('/assets/pictures/' + Module.kvLevels[Module.kvLevels.length - 1][0] + '.svg'));
    await page.waitForFunction(() => getComputedStyle(document.getElementById('offline-note')).display !== 'none');
    await context.setOffline(false);
    networkDown = false;

    // The page's language follows the game's; a phone held sideways is asked, in it, to turn upright.
    const german = await context.newPage();
    await german.goto(url.replace('lang=en', 'lang=de'));
    await german.waitForFunction(() => document.documentElement.lang === 'de', null, { timeout: 60000 })
      .catch(() => fail('with ?lang=de the page\'s language never became de'));
    const turnShown = () => german.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    if (await turnShown()) fail('the turn-your-phone notice shows on an upright phone');
    await german.setViewportSize({ width: 740, height: 360 });
    await german.waitForTimeout(300);
    if (!(await turnShown())) fail('a phone held sideways does not ask to be turned upright');
    const turnText = await german.evaluate(() => document.getElementById('turn').textContent);
    if (!/Handy/.test(turnText)) fail(`the turn notice reads "${turnText}", not German`);
    await german.screenshot({ path: path.join(shots, 'landscape.png') });
    await german.close();

    // A link with a language the game does not have starts the game anyway and says so in words.
    const oddLink = await context.newPage();
    await oddLink.goto(url.replace('lang=en', 'lang=zz'));
    await waitFor(oddLink, 'the home screen with ?lang=zz', (s) => s.screen === 'lvlMap', 60000);
    const oddNote = await oddLink.evaluate(() => {
      const n = document.getElementById('query-note');
      return getComputedStyle(n).display !== 'none' ? n.textContent : '';
    });
    if (!/lang=zz/.test(oddNote)) fail(`with ?lang=zz the page says "${oddNote}"`);
    await oddLink.close();

    if (errors.length) fail(`the console has errors:\n  ${errors.join('\n  ')}`);
    const blocked = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), 'kelvaro-chromium-')), {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      chromiumSandbox: process.getuid() !== 0,
      viewport: { width: 360, height: 740 },
    });
    const cut = blocked.pages()[0] || (await blocked.newPage());
    await cut.route('**/index.wasm', (route) => route.abort());
    await cut.goto(url);
    await cut.waitForFunction(() => getComputedStyle(document.getElementById('start-failed')).display !== 'none',
      null, { timeout: 60000 }).catch(() => fail('with index.wasm cut off, the page never says the start failed'));
    const retryText = await cut.evaluate(() => document.getElementById('retry').textContent);
    if (!retryText) fail('the failed start offers no retry');
    await cut.screenshot({ path: path.join(shots, 'start_failed.png') });
    await blocked.close();

    // A first visit over a slow phone network (1.6 Mbps down, 150 ms), from a host that sends the
    // precompressed files: what goes over the wire before the first frame, and how long it takes.
    precompressed = true;
    const slow = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(os.tmpdir(), 'kelvaro-chromium-')), {
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      chromiumSandbox: process.getuid() !== 0,
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    });
    const slowPage = slow.pages()[0] || (await slow.newPage());
    const cdp = await slow.newCDPSession(slowPage);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    const slowMark = served.length;
    await slowPage.goto(url);
    await slowPage.waitForFunction(() => window.kelvaroFirstFrameMs !== undefined, null, { timeout: 180000 });
    const slowFirstFrameMs = await slowPage.evaluate(() => window.kelvaroFirstFrameMs);
    // What was asked for before the first frame (the music is asked for right after it).
    const firstFrameAt = await slowPage.evaluate(() => performance.timeOrigin + window.kelvaroFirstFrameMs);
    const slowWire = served.slice(slowMark).filter((f) => f.at <= firstFrameAt).reduce((a, f) => a + f.wire, 0);
    await slow.close();
    precompressed = false;

    const size = (b) => `${b.files} files, ${kib(b.raw)} (${kib(b.gz)} gzipped)`;
    console.log(`browser test: passed; screenshots in ${shots}`);
    console.log(`  download before the first level: ${size(startDownload)}`);
    for (const f of served.slice(0, startDownload.files)) console.log(`    ${f.rel} ${kib(f.bytes)} (${kib(f.gz)} gzipped)`);
    console.log(`  level 1 pictures and ahead: ${size(level1Download)}; level 2: ${size(level2Download)}`);
    console.log(`  first frame ${firstFrameMs.toFixed(0)} ms after navigation; puzzle frame ${frameMs.toFixed(2)} ms`);
    console.log(`  at 1.6 Mbps/150 ms, brotli: ${kib(slowWire)} on the wire before the first frame, `
      + `which came ${(slowFirstFrameMs / 1000).toFixed(1)} s after navigation`);
  } finally {
    await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`browser test: FAILED: ${e.message}`);
  process.exit(1);
});
