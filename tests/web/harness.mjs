// Shared pieces of the browser tests: the real server on 127.0.0.1 in a temp folder, Debian's
// Chromium driven by playwright-core, and a phone-sized page.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { connect, createServer } from 'node:net';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };

// The machine has no outside network: keep Chromium from trying to reach it.
const CHROMIUM_ARGS = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic'];

function findOnPath(names) {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    for (const name of names) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch { /* not here */ }
    }
  }
  return undefined;
}

export function chromiumPath() {
  const found = process.env.CHROMIUM ?? findOnPath(['chromium', 'chromium-browser']);
  if (!found) throw new Error('chromium not found on PATH (set CHROMIUM to its path)');
  return found;
}

export function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), args: CHROMIUM_ARGS });
}

export function tempDir(prefix = 'tolvane-web-') {
  return mkdtempSync(join(tmpdir(), prefix));
}

// Starts tolvane_test_server on an ephemeral port with a fresh received folder (or `dir`, as
// when the program starts again on the same folder; `reserve` sets the disk reserve).
// With private, only the key lets a request in: link is the path that sets its cookie.
// shareText shares texts, oldest first. Resolves to { url, dir, shares: [{ token, path }],
// link, texts, stop(), kill() }; texts fills with the texts phones send, as the window takes
// them. kill() ends the server at once (SIGKILL, as when the program is killed) and leaves
// the folder.
export function startServer({ limit, reserve, dir = tempDir('tolvane-received-'), share = [],
                              shareText = [], private: privateLink = false } = {}) {
  const exe = process.env.TOLVANE_TEST_SERVER;
  if (!exe) throw new Error('TOLVANE_TEST_SERVER is not set');
  const args = ['--port', '0', '--dir', dir];
  if (limit !== undefined) args.push('--limit', String(limit));
  if (reserve !== undefined) args.push('--reserve', String(reserve));
  // A share is a path, or { path, thumb } with the JPEG the desktop would have made of it.
  for (const p of share) {
    if (typeof p === 'string') args.push('--share', p);
    else args.push('--share', p.path, '--thumb', p.thumb);
  }
  for (const t of shareText) args.push('--share-text', t);
  if (privateLink) args.push('--private');
  const child = spawn(exe, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const shares = [];
  const texts = [];
  let link;
  return new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', code => reject(new Error(`test server ended early (${code})`)));
    createInterface({ input: child.stdout }).on('line', line => {
      const share = line.match(/^share (\S+) (.*)$/);
      if (share) shares.push({ token: share[1], path: share[2] });
      const text = line.match(/^text (.*)$/);
      if (text) texts.push(JSON.parse(text[1]));
      link = line.match(/^link (\S+)$/)?.[1] ?? link;
      const listening = line.match(/^listening (\d+)$/);
      if (listening) {
        child.removeAllListeners('exit');
        resolve({
          url: `http://127.0.0.1:${listening[1]}`,
          dir,
          shares,
          link,
          texts,
          async stop() {
            if (child.exitCode === null) {
              const gone = new Promise(r => child.once('exit', r));
              child.kill();
              await gone;
            }
            rmSync(dir, { recursive: true, force: true });
          },
          async kill() {
            if (child.exitCode === null) {
              const gone = new Promise(r => child.once('exit', r));
              child.kill('SIGKILL');
              await gone;
            }
          },
        });
      }
    });
  });
}

// The fixture of every browser test file: before its tests, one Chromium for the whole file
// and, given `server` (startServer's options), the real server, started side by side, then
// `ready(fx)` if given (a file's own set-up on them); after its tests, the browser closed and
// the server stopped. Tests read fx.browser and fx.server, set before the first test runs.
export function useBrowser({ server: serverOptions, ready } = {}) {
  const fx = { browser: undefined, server: undefined };
  before(async () => {
    [fx.browser, fx.server] = await Promise.all([
      launchBrowser(), serverOptions === undefined ? undefined : startServer(serverOptions)]);
    await ready?.(fx);
  });
  after(async () => {
    await fx.browser?.close();
    await fx.server?.stop();
  });
  return fx;
}

// A phone-sized page in its own context; options go to newContext (acceptDownloads...).
export async function phonePage(browser, options = {}) {
  const context = await browser.newContext({ ...PHONE, ...options });
  const page = await context.newPage();
  page.on('pageerror', e => { throw e; });
  return page;
}

// Holds the page's uploads to bytesPerSecond (Chromium's network emulation), so that a run can
// be watched or cut while its bodies are still going out.
export async function limitUploads(page, bytesPerSecond) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: bytesPerSecond });
}

// The whole program (TOLVANE_PROGRAM) serving on a loopback port of its own: `args` follow
// --port, `env` is its environment, `input` goes to its standard input. Another process may
// take the free port before the program binds it; the program then prints no address, and a
// fresh port is tried. Resolves { child, url } once it answers.
export async function startProgram(args, env, input) {
  const exe = process.env.TOLVANE_PROGRAM;
  if (!exe) throw new Error('TOLVANE_PROGRAM is not set');
  for (let attempt = 0; attempt < 3; attempt++) {
    const port = await freePort();
    const child = spawn(exe, ['--port', String(port), ...args],
      { env, stdio: ['pipe', 'pipe', 'inherit'] });
    child.stdin.end(input ?? '');
    let printed = '';
    child.stdout.on('data', d => { printed += d; });
    const url = `http://127.0.0.1:${port}`;
    const served = await until(async () => {
      if (printed.includes('\n')) {
        try {
          if ((await fetch(url + '/desktop-files')).ok) return 'served';
        } catch { /* not yet */ }
      }
      return child.exitCode !== null || child.signalCode !== null ? 'ended' : false;
    }, 'the program to serve', 20000).catch(() => 'silent');
    if (served === 'served') return { child, url };
    if (served === 'ended') throw new Error(`the program ended at start (${child.exitCode})`);
    const gone = new Promise(resolve => child.once('exit', resolve));
    child.kill();
    await gone;
  }
  throw new Error('the program served on none of three free ports');
}

// A loopback port that was free a moment ago.
export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Polls fn (which may be async) in real time until it returns a truthy value.
export async function until(fn, what = 'condition', ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise(r => setTimeout(r, 25));
  }
}

// Every file in a received folder by name, its bytes as the value: hidden ones (partials)
// included, the folder in which the desktop remembers its finished uploads left out.
export function receivedFiles(dir) {
  return Object.fromEntries(readdirSync(dir).filter(n => n !== '.tolvane-finished')
    .map(n => [n, readFileSync(join(dir, n))]));
}

// The product settings as the program shows them: "{YEAR}" stands for the year.
export function productSettings() {
  const raw = JSON.parse(
    readFileSync(new URL('../../product/product_settings.json', import.meta.url)));
  return Object.fromEntries(
    Object.entries(raw).map(([key, value]) => [key, value.replaceAll('{YEAR}', raw.YEAR)]));
}

// Deterministic bytes that differ from file to file, so a mix-up shows.
export function bytes(size, seed) {
  const b = Buffer.alloc(size);
  let x = (seed * 2654435761) >>> 0 || 1;
  for (let i = 0; i < size; i++) {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    b[i] = x & 0xff;
  }
  return b;
}

// A TCP proxy of the tests' own on 127.0.0.1 in front of `target` (a server URL). Each
// connection passes its first `passBytes` bytes from the browser, then stalls: nothing more
// is read from the browser or passed either way, and the connection stays open, as when a
// phone's network goes away mid-upload. Only the first `times` connections that reach
// passBytes stall; later ones pass whole. Resolves to { url, stalled(), dropStalled(), thaw(),
// close() }; stalled() counts the connections that have stalled so far, dropStalled() closes
// them (the dead link's connections time out at last), thaw() lets them go on (the link comes
// back).
export function startStallingProxy(target, { passBytes, times = Infinity }) {
  const { port: targetPort } = new URL(target);
  const sockets = new Set();
  let stalls = 0;
  const stalledSockets = new Set();
  const thawers = new Set();
  const proxy = createServer(client => {
    const upstream = connect(Number(targetPort), '127.0.0.1');
    sockets.add(client).add(upstream);
    let passed = 0;
    let stalled = false;
    client.on('data', chunk => {
      if (stalled) return;
      if (stalls >= times) {
        upstream.write(chunk);
        return;
      }
      const room = passBytes - passed;
      upstream.write(chunk.length <= room ? chunk : chunk.subarray(0, room));
      passed += Math.min(chunk.length, room);
      if (passed >= passBytes) {
        stalled = true;
        stalls++;
        stalledSockets.add(client).add(upstream);
        client.pause();
        const held = chunk.subarray(room);  // the rest of this chunk, passed on a thaw
        thawers.add(() => {
          stalled = false;
          passed = -Infinity;
          upstream.write(held);
          client.resume();
        });
      }
    });
    upstream.on('data', chunk => { if (!stalled) client.write(chunk); });
    for (const [a, b] of [[client, upstream], [upstream, client]]) {
      a.on('error', () => b.destroy());
      a.on('close', () => { sockets.delete(a); b.destroy(); });
    }
  });
  return new Promise((resolve, reject) => {
    proxy.once('error', reject);
    proxy.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${proxy.address().port}`,
      stalled: () => stalls,
      dropStalled() {
        for (const s of stalledSockets) s.destroy();
        stalledSockets.clear();
      },
      thaw() {
        for (const go of thawers) go();
        thawers.clear();
        stalledSockets.clear();
      },
      close() {
        for (const s of sockets) s.destroy();
        return new Promise(r => proxy.close(r));
      },
    }));
  });
}

// A TCP proxy of the tests' own on 127.0.0.1 in front of a server URL, whose link the test
// cuts: cutAfter(n) ends the next connection that carries more than n bytes from the browser
// once n have passed (the bytes before go through whole, then both sides are closed, as when
// a phone's Wi-Fi drops); halfDeadAfter(n) likewise, but resets only the browser's side and
// leaves the desktop's open and silent, as a Wi-Fi drop usually does; down(true) refuses every
// connection until down(false), as a desktop out of reach; retarget(url) points it at another
// server (the program started again). holdAnswers() keeps back what the desktop sends until
// release(k) lets it reach the browser on the k-th connection (from 0) that carried an upload
// request, or releaseAll() on all of them and from then on. Resolves to { url, sent(), cuts(),
// uploads(), cutAfter(n), halfDeadAfter(n), down(on), retarget(url), holdAnswers(), release(k),
// releaseAll(), close() }; sent() counts the bytes passed from the browser, uploads() the
// upload requests (POST /upload) that have begun to pass.
export function startCuttingProxy(target) {
  let targetPort = Number(new URL(target).port);
  const sockets = new Set();
  let sent = 0;
  let cuts = 0;
  let cutAt = null;
  let halfDead = false;
  let refusing = false;
  let uploads = 0;
  let holding = false;
  // Every open connection with what is kept back of the desktop's side, and those that carried
  // an upload request since holdAnswers(), in order.
  const links = new Set();
  const uploadLinks = [];
  const proxy = createServer(client => {
    if (refusing) {
      client.destroy();
      return;
    }
    const upstream = connect(targetPort, '127.0.0.1');
    sockets.add(client).add(upstream);
    let passed = 0;
    let cut = false;
    const link = { held: holding ? [] : null, release() {
      const held = this.held ?? [];
      this.held = null;
      for (const step of held) step();
    } };
    links.add(link);
    const toClient = step => { if (link.held) link.held.push(step); else step(); };
    client.on('data', chunk => {
      if (cut) return;
      const starts = chunk.toString('latin1').split('POST /upload ').length - 1;
      if (starts > 0 && !uploadLinks.includes(link)) uploadLinks.push(link);
      uploads += starts;
      if (cutAt !== null && passed + chunk.length > cutAt) {
        const room = cutAt - passed;
        cutAt = null;
        cut = true;
        cuts++;
        sent += room;
        if (halfDead) {
          upstream.write(chunk.subarray(0, room));
          client.resetAndDestroy();
        } else {
          upstream.end(chunk.subarray(0, room));
          client.destroy();
        }
        return;
      }
      passed += chunk.length;
      sent += chunk.length;
      upstream.write(chunk);
    });
    upstream.on('data', chunk => toClient(() => { if (!cut) client.write(chunk); }));
    client.on('error', () => { if (!cut) upstream.destroy(); });
    client.on('close', () => { sockets.delete(client); links.delete(link); if (!cut) upstream.destroy(); });
    upstream.on('error', () => toClient(() => client.destroy()));
    upstream.on('close', () => { sockets.delete(upstream); toClient(() => client.destroy()); });
  });
  return new Promise((resolve, reject) => {
    proxy.once('error', reject);
    proxy.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${proxy.address().port}`,
      sent: () => sent,
      cuts: () => cuts,
      uploads: () => uploads,
      cutAfter(n) { cutAt = n; halfDead = false; },
      halfDeadAfter(n) { cutAt = n; halfDead = true; },
      down(on) {
        refusing = on;
        if (on) for (const s of sockets) s.destroy();
      },
      retarget(url) { targetPort = Number(new URL(url).port); },
      holdAnswers() {
        holding = true;
        uploadLinks.length = 0;
        for (const link of links) link.held ??= [];
      },
      release(k) { uploadLinks[k]?.release(); },
      releaseAll() {
        holding = false;
        for (const link of links) link.release();
      },
      close() {
        for (const s of sockets) s.destroy();
        return new Promise(r => proxy.close(r));
      },
    }));
  });
}
