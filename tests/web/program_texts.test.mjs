// The whole program and a phone: a text shared with --share-text, and one from a later launch
// through standard input, show on the phone's Receive tab within one refresh, and Copy puts
// them on the phone's clipboard.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { chmodSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { phonePage, startProgram, tempDir, until, useBrowser } from './harness.mjs';

const fx = useBrowser();
const home = tempDir('tolvane-home-');
const runtime = join(home, 'run');
let program;
let url;

// The program's environment: its own HOME and runtime folder.
function programEnv() {
  const env = { ...process.env, HOME: home, XDG_RUNTIME_DIR: runtime, QT_QPA_PLATFORM: 'offscreen' };
  delete env.XDG_CONFIG_HOME;
  delete env.XDG_DOWNLOAD_DIR;
  return env;
}

// A later launch, which hands over to the running window; `input` goes to its stdin.
function launch(args, input) {
  const exe = process.env.TOLVANE_PROGRAM;
  if (!exe) throw new Error('TOLVANE_PROGRAM is not set');
  const child = spawn(exe, args, { env: programEnv(), stdio: ['pipe', 'ignore', 'inherit'] });
  child.stdin.end(input ?? '');
  return child;
}

const ended = child => new Promise(resolve => {
  if (child.exitCode !== null) resolve(child.exitCode);
  else child.once('exit', code => resolve(code));
});

before(async () => {
  mkdirSync(runtime);
  chmodSync(runtime, 0o700);
  ({ child: program, url } = await startProgram(['--share-text', 'first <b>text</b>'], programEnv()));
});

after(async () => {
  if (program && program.exitCode === null) {
    program.kill();
    await ended(program);
  }
  rmSync(home, { recursive: true, force: true });
});

test('texts shared on the desktop show on the phone within 5 s and copy to its clipboard', async () => {
  const page = await phonePage(fx.browser);
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
  await page.goto(url + '/');
  await page.locator('.tab').nth(1).tap();
  const shown = () => page.locator('#deskTexts .tx').allTextContents();
  await until(async () => (await shown()).length === 1, 'the first text');
  assert.deepEqual(await shown(), ['first <b>text</b>']);

  // A later launch hands its text to the running window, and the next refresh shows it.
  const later = launch(['--share-text', '-'], 'code 4711\n');
  assert.equal(await ended(later), 0);
  const handedAt = Date.now();
  await until(async () => (await shown()).length === 2, 'the second text', 6000);
  assert.ok(Date.now() - handedAt < 5500);
  assert.deepEqual(await shown(), ['code 4711', 'first <b>text</b>']);

  await page.locator('#deskTexts .tx-row').first().locator('button', { hasText: 'Copy' }).tap();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'code 4711');
});
