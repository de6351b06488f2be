// What screen readers and keyboards get from the page: roles, names and states that change no
// pixel of it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { bytes, phonePage, tempDir, until, useBrowser } from './harness.mjs';

const shared = join(tempDir('tolvane-shared-'), 'report <1>.pdf');
writeFileSync(shared, 'pdf');
const fx = useBrowser({ server: { share: [shared] } });

describe('accessibility', () => {
  for (const key of ['Enter', 'Space']) {
    test(`the drop zone is a button in the tab order; ${key} opens the picker`, async () => {
      const page = await phonePage(fx.browser);
      // Listening from the start: Chromium's picker is intercepted only once a listener is on.
      const choosers = [];
      page.on('filechooser', c => choosers.push(c));
      await page.goto(fx.server.url + '/');
      const zone = page.getByRole('button', { name: /Tap to choose files/ });
      assert.equal(await zone.getAttribute('id'), 'dropZone');
      // The tab order: the tab list (one stop, the selected tab), then the drop zone.
      for (let i = 0; i < 2; i++) await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'dropZone');
      await page.keyboard.press(key);
      await until(() => choosers.length === 1, 'the picker', 5000);
      assert.equal(choosers[0].isMultiple(), true);
      await page.context().close();
    });
  }

  test('✕ and Save name their files; tabs, progress and toast have their roles', async () => {
    const page = await phonePage(fx.browser);
    await page.goto(fx.server.url + '/');
    assert.equal(await page.getByRole('tablist').count(), 1);
    const selected = () => page.getByRole('tab', { selected: true }).textContent();
    assert.equal(await selected(), '📤 Send');
    assert.equal(await page.getByRole('tabpanel').getAttribute('id'), 'pane-send');

    await page.evaluate(() => {
      add([new File(['x'], 'a & b.txt')]);
      const bar = document.getElementById('pbar');
      window.values = [];
      new MutationObserver(() => window.values.push(bar.getAttribute('aria-valuenow')))
        .observe(bar, { attributes: true, attributeFilter: ['aria-valuenow'] });
    });
    await page.getByRole('button', { name: 'Remove a & b.txt' }).tap();
    assert.equal(await page.locator('#queue').textContent(), '');

    await page.setInputFiles('#fileInput',
      [{ name: 'up.bin', mimeType: 'application/octet-stream', buffer: bytes(200_000, 1) }]);
    await page.locator('#sendBtn').tap();
    const status = page.getByRole('status').filter({ hasText: 'Files sent successfully!' });
    await status.waitFor({ timeout: 10000 });
    assert.equal(await status.getAttribute('id'), 'toast');
    const bar = page.getByRole('progressbar', { includeHidden: true });
    assert.equal(await bar.getAttribute('aria-valuenow'), '0');  // back at rest
    const values = await page.evaluate(() => window.values);
    assert.ok(values.includes('100') && values.at(-1) === '0', `values ${values}`);
    assert.equal(await bar.getAttribute('aria-labelledby'), 'ptxt');

    await page.getByRole('tab', { name: 'Receive', exact: true }).tap();
    assert.equal(await selected(), '📥 Receive');
    await page.getByRole('button', { name: 'Save report <1>.pdf' }).waitFor({ timeout: 5000 });
    await page.context().close();
  });

  test('the tabs follow the tab pattern: one Tab stop, arrows, Home and End open a tab', async () => {
    const page = await phonePage(fx.browser);
    await page.goto(fx.server.url + '/');
    const state = () => page.evaluate(() => ({
      focused: document.activeElement.id,
      selected: document.querySelector('[role=tab][aria-selected=true]').id,
      shown: document.querySelector('.pane.active').id,
      stops: [...document.querySelectorAll('[role=tab]')].map(t => t.tabIndex),
    }));
    await page.keyboard.press('Tab');
    assert.deepEqual(await state(),
      { focused: 'tab-send', selected: 'tab-send', shown: 'pane-send', stops: [0, -1] });
    const receive = { focused: 'tab-receive', selected: 'tab-receive', shown: 'pane-receive', stops: [-1, 0] };
    const send = { focused: 'tab-send', selected: 'tab-send', shown: 'pane-send', stops: [0, -1] };
    // Each key from where the last one left the focus; the ends wrap round.
    for (const [key, want] of [['ArrowRight', receive], ['ArrowRight', send], ['ArrowLeft', receive],
      ['Home', send], ['End', receive], ['ArrowLeft', send]]) {
      await page.keyboard.press(key);
      assert.deepEqual(await state(), want, key);
    }
    // Shift+Tab from the drop zone comes back to the selected tab only.
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'dropZone');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-send');
    await page.context().close();
  });

  test('landmarks, headings, a polite pill, zoom, and names without emoji or arrows', async () => {
    const page = await phonePage(fx.browser);
    await page.goto(fx.server.url + '/');
    assert.doesNotMatch(await page.locator('meta[name=viewport]').getAttribute('content'),
      /maximum-scale|user-scalable/);
    assert.equal(await page.getByRole('main').count(), 1);
    assert.equal(await page.getByRole('banner').count(), 1);
    assert.deepEqual(await page.getByRole('heading', { level: 1 }).allTextContents(), ['Tolvane']);
    assert.deepEqual(await page.getByRole('heading', { level: 2 }).allTextContents(),
      ['Send Files to Desktop', 'Tolvane']);
    const pill = page.getByRole('status').filter({ hasText: 'Connected' });
    assert.equal(await pill.getAttribute('class'), 'live-pill');
    // The whole tree as a screen reader gets it: no emoji or arrow is read out.
    await page.setInputFiles('#fileInput', [{ name: 'clip.mp4', mimeType: 'video/mp4', buffer: Buffer.from('x') }]);
    await page.getByRole('tab', { name: 'Receive', exact: true }).tap();
    await page.locator('.dl-row').waitFor();
    // Every name, and every text read in browse mode; a named button's own content is not read.
    const tree = await page.locator('body').ariaSnapshot();
    const read = [];
    let namedAt = -1;  // the indent of the named control whose content is being passed over
    for (const line of tree.split('\n')) {
      const indent = line.search(/\S/);
      if (namedAt >= 0 && indent > namedAt) continue;
      namedAt = -1;
      const name = line.match(/"([^"]*)"/);
      if (name) {
        read.push(name[1]);
        if (/- (link|button|tab|heading) "/.test(line)) namedAt = indent;
      } else if (line.includes('- text: ')) {
        read.push(line.slice(line.indexOf('- text: ') + 8));
      }
    }
    assert.ok(read.length > 10, tree);
    for (const r of read) assert.doesNotMatch(r, /[\u2190-\u21ff\u2700-\u27bf\u{1f000}-\u{1faff}]/u, r);
    assert.match(tree, /link "tolvane\.example"/);
    await page.context().close();
  });

  test('none of it changes a pixel', async () => {
    const page = await phonePage(fx.browser);
    await page.goto(fx.server.url + '/');
    await page.evaluate(() => {
      add([new File(['x'], 'a.txt')]);
      document.getElementById('progWrap').style.display = 'block';
    });
    await page.evaluate(() => document.fonts.ready);
    const shots = async () => {
      await page.locator('.tab').nth(0).tap();
      const send = await page.screenshot({ animations: 'disabled' });
      await page.locator('.tab').nth(1).tap();
      await page.locator('.dl-row').waitFor({ timeout: 5000 });
      return [send, await page.screenshot({ animations: 'disabled' })];
    };
    await shots();  // the first paints may still be taking fonts in
    const [send, receive] = await shots();
    await page.evaluate(() => {
      for (const e of document.querySelectorAll('*')) {
        for (const a of [...e.attributes]) {
          if (a.name === 'role' || a.name === 'tabindex' || a.name.startsWith('aria-')) e.removeAttribute(a.name);
        }
      }
      document.activeElement?.blur();
    });
    const [plainSend, plainReceive] = await shots();
    assert.ok(send.equals(plainSend), 'the Send pane looks different without its roles');
    assert.ok(receive.equals(plainReceive), 'the Receive pane looks different without its roles');
    await page.context().close();
  });
});
