// A camera roll sent by the phone page itself: headless Chromium opens the page the server at
// PORT serves (a relay's port, so the page sees the link as a phone would), COUNT copies of FILE
// go into the page's file input as IMG_0000.jpg and on, and the page's own Send runs them. The
// time is the page's, from the tap to the end of the last upload's answer; then every file must
// be in RECEIVED whole (its size and its SHA-256 the photo's).
// Usage: node page_roll.mjs PORT FILE COUNT RECEIVED
// Prints "<seconds> <files answered 200 and saved whole>".
import { createHash } from 'node:crypto';
import { createReadStream, linkSync, copyFileSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { chromium } from 'playwright-core';

const [port, file, count, received] =
  [Number(process.argv[2]), process.argv[3], Number(process.argv[4]), process.argv[5]];
if (!port || !file || !(count > 0) || !received) {
  console.error('usage: node page_roll.mjs PORT FILE COUNT RECEIVED');
  process.exit(2);
}
// The machine has no outside network: keep Chromium from trying to reach it.
const CHROMIUM_ARGS = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic'];
const name = i => `IMG_${String(i).padStart(4, '0')}.jpg`;

function sha256(path) {
  return new Promise((resolve, reject) => {
    const hash = createHash('sha256');
    createReadStream(path).on('error', reject).on('data', d => hash.update(d))
      .on('end', () => resolve(hash.digest('hex')));
  });
}

// The copies the page picks, beside FILE so that each can be a hard link to it; the input takes
// paths, so no file's bytes cross the browser's protocol.
function copies() {
  const dir = mkdtempSync(join(dirname(file), 'page-roll-'));
  const paths = [];
  for (let i = 0; i < count; i++) {
    const path = join(dir, name(i));
    try {
      linkSync(file, path);
    } catch {
      copyFileSync(file, path);
    }
    paths.push(path);
  }
  return { dir, paths };
}

// How many of the files arrived whole.
async function wholeFiles() {
  const size = statSync(file).size;
  const want = await sha256(file);
  let whole = 0;
  for (let i = 0; i < count; i++) {
    const path = join(received, name(i));
    let same = false;
    try {
      same = statSync(path).size === size && (await sha256(path)) === want;
    } catch { /* missing */ }
    if (same) whole++;
  }
  return whole;
}

const picked = copies();
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args: CHROMIUM_ARGS });
let seconds = 0;
let answered = 0;
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on('response', response => {
    const request = response.request();
    if (request.method() === 'POST' && new URL(request.url()).pathname === '/upload' &&
        response.status() === 200) answered++;
  });
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.setInputFiles('#fileInput', picked.paths);
  await page.waitForFunction(() => !document.getElementById('sendBtn').disabled);
  // The run's clock is the page's: from the tap to the last answer's end in the resource
  // timings (whose buffer otherwise stops at 250 entries).
  const begun = await page.evaluate(() => {
    performance.setResourceTimingBufferSize(100000);
    performance.clearResourceTimings();
    const at = performance.now();
    document.getElementById('sendBtn').click();
    return at;
  });
  // The run has ended when the page shows no progress any more.
  await page.waitForFunction(() => document.getElementById('progWrap').style.display === 'none',
    null, { timeout: 0, polling: 50 });
  const ended = await page.evaluate(() => Math.max(0, ...performance.getEntriesByType('resource')
    .filter(e => new URL(e.name).pathname === '/upload').map(e => e.responseEnd)));
  seconds = Math.max(0, ended - begun) / 1000;
} finally {
  await browser.close();
  rmSync(picked.dir, { recursive: true, force: true });
}
const whole = await wholeFiles();
console.log(`${seconds.toFixed(3)} ${Math.min(answered, whole)}`);
