// The whole program on a display of its own (Xvfb) and a phone: a text sent from the page
// lands on the desktop's clipboard, where any other program pastes it from.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { phonePage, startProgram, tempDir, until, useBrowser } from './harness.mjs';

const fx = useBrowser();
const home = tempDir('tolvane-home-');
const runtime = join(home, 'run');
const children = [];
let display;
let url;

// What the display's clipboard holds now, as another program reads it; null for no text.
function clipboard() {
  return new Promise(resolve => {
    execFile(process.env.TOLVANE_CLIPBOARD_PROBE, [],
      { env: { ...process.env, DISPLAY: display, QT_QPA_PLATFORM: 'xcb' }, timeout: 10000 },
      (error, stdout) => resolve(error ? null : stdout));
  });
}

before(async () => {
  for (const name of ['TOLVANE_PROGRAM', 'TOLVANE_CLIPBOARD_PROBE'])
    if (!process.env[name]) throw new Error(`${name} is not set`);
  // The first free display from 90 on, as scripts/xvfb.sh picks it.
  let n = 90;
  while (existsSync(`/tmp/.X11-unix/X${n}`) || existsSync(`/tmp/.X${n}-lock`)) n++;
  display = `:${n}`;
  children.push(spawn('Xvfb', [display, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: 'ignore' }));
  await until(() => existsSync(`/tmp/.X11-unix/X${n}`), 'Xvfb', 10000);

  mkdirSync(runtime);
  chmodSync(runtime, 0o700);
  const env = { ...process.env, HOME: home, XDG_RUNTIME_DIR: runtime, DISPLAY: display,
    QT_QPA_PLATFORM: 'xcb' };
  delete env.XDG_CONFIG_HOME;
  delete env.XDG_DOWNLOAD_DIR;
  delete env.DBUS_SESSION_BUS_ADDRESS;  // no notice goes to the desktop the tests run on
  const program = await startProgram([], env);
  children.push(program.child);
  url = program.url;
});

after(async () => {
  // The program first, then its display.
  for (const child of children.reverse()) {
    if (child.exitCode !== null || child.signalCode !== null) continue;
    const gone = new Promise(resolve => child.once('exit', resolve));
    child.kill();
    await gone;
  }
  rmSync(home, { recursive: true, force: true });
});

test('a text sent from the page is on the desktop\'s clipboard, whole', async () => {
  const page = await phonePage(fx.browser);
  await page.goto(url + '/');
  const text = 'Zeile 1 <b>x</b>\nhttps://127.0.0.1/a?b=1 ✓ 📡';
  await page.locator('#textInput').fill(text);
  await page.locator('#sendTextBtn').tap();
  await until(async () => (await page.locator('#textInput').inputValue()) === '', 'the box to clear');
  // The window takes it at its next poll (every 800 ms).
  await until(async () => (await clipboard()) === text, 'the text on the clipboard', 5000);
  assert.equal(await clipboard(), text);
});
