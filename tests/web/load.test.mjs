// The page as it loads: what it asks for, its start state, its texts and its layout.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { phonePage, productSettings, useBrowser } from './harness.mjs';

const fx = useBrowser({ server: {} });

async function loaded() {
  const page = await phonePage(fx.browser);
  const requests = [];
  page.on('request', r => requests.push(r.url()));
  const response = await page.goto(fx.server.url + '/');
  await page.waitForLoadState('networkidle');
  return { page, requests, response };
}

describe('load', () => {
  test('GET / serves the built page unchanged and the page asks for nothing else', async () => {
    const { page, requests, response } = await loaded();
    assert.equal(response.status(), 200);
    assert.equal(response.headers()['content-type'].replace(/\s/g, '').toLowerCase(),
      'text/html;charset=utf-8');
    const built = process.env.TOLVANE_PHONE_HTML;
    if (built) assert.ok((await response.body()).equals(readFileSync(built)), 'served bytes differ');
    assert.deepEqual(requests, [fx.server.url + '/']);
    // No outside resource: the only link is the website link, one inline style sheet and script.
    const refs = await page.evaluate(() => ({
      links: [...document.querySelectorAll('[src],[href]')].map(e => e.className),
      sheets: [...document.styleSheets].map(s => s.href),
      imports: [...document.styleSheets[0].cssRules].filter(r => r.href !== undefined).length,
      placeholders: document.documentElement.outerHTML.match(/@[A-Z][A-Z0-9_]*@/g),
    }));
    assert.deepEqual(refs, { links: ['about-link'], sheets: [null], imports: 0, placeholders: null });
    await page.context().close();
  });

  test('start state: Send active, Send button disabled, progress hidden, empty state', async () => {
    const { page } = await loaded();
    const state = await page.evaluate(() => {
      const btn = document.getElementById('sendBtn');
      const cs = getComputedStyle(btn);
      const empty = document.querySelector('#deskFiles > .empty');
      return {
        head: [document.documentElement.lang, document.characterSet, document.title,
          document.querySelector('meta[name=viewport]').content],
        activeTabs: [...document.querySelectorAll('.tab.active')].map(t => t.textContent),
        activePanes: [...document.querySelectorAll('.pane.active')].map(p => p.id),
        receiveDisplay: getComputedStyle(document.getElementById('pane-receive')).display,
        disabled: btn.disabled,
        look: [cs.opacity, cs.cursor, cs.boxShadow],
        prog: getComputedStyle(document.getElementById('progWrap')).display,
        fill: document.getElementById('pfill').style.width || getComputedStyle(document.getElementById('pfill')).width,
        queue: document.getElementById('queue').childElementCount,
        deskFiles: document.getElementById('deskFiles').childElementCount,
        empty: [...empty.childNodes].map(n => n.nodeName === 'BR' ? '\n' : n.textContent).join(''),
        toast: [document.getElementById('toast').className, document.getElementById('toast').textContent],
        toastTop: document.getElementById('toast').getBoundingClientRect().top >= innerHeight,
      };
    });
    assert.deepEqual(state, {
      head: ['en', 'UTF-8', 'Tolvane', 'width=device-width,initial-scale=1'],
      activeTabs: ['📤 Send'],
      activePanes: ['pane-send'],
      receiveDisplay: 'none',
      disabled: true,
      look: ['0.4', 'not-allowed', 'none'],
      prog: 'none',
      fill: '0px',
      queue: 0,
      deskFiles: 1,
      empty: 'No files shared yet.\nOn desktop app — choose files\nthen click Share with Mobile.',
      toast: ['toast', ''],
      toastTop: true,
    });
    await page.context().close();
  });

  test('the visible texts of header, tabs, cards and about block', async () => {
    const { page } = await loaded();
    const text = sel => page.evaluate(s => [...document.querySelectorAll(s)].map(e => e.textContent), sel);
    const cases = [
      ['.logo-box', ['📡']],
      ['.app-name', ['Tolvane']],
      ['.app-sub', ['Local Network Transfer']],
      ['.live-pill', ['Connected']],
      ['.live-pill > .pulse', ['']],
      ['.tab', ['📤 Send', '📥 Receive']],
      ['.card-ico', ['📤', '📝', '📋', '📥']],
      ['.card-title', ['Send Files to Desktop', 'Send Text to Desktop', 'Texts from Desktop',
        'Files from Desktop']],
      ['.dz-ico', ['📂']],
      ['.drop-zone p', ['Tap to choose files', 'Any file type · Any size']],
      ['.drop-zone p:first-of-type > b', ['Tap to choose files']],
      ['#ptxt', ['Uploading…']],
      ['#sendBtn', ['↑ \u00a0Send to Desktop']],
      ['#sendTextBtn', ['↑ Send Text']],
      ['.sec-lbl', ['Available Files']],
      ['.btn-outline', ['↻ Refresh']],
      ['.about-ico', ['📡']],
      ['.about-app', ['Tolvane']],
      ['.about-tagline', ['Local Network File Transfer · v1.0.0']],
      ['.about-label', ['Developer', 'Address', 'Website', 'Publisher']],
      ['.lic-title', ['License & Terms of Use']],
    ];
    for (const [sel, want] of cases) assert.deepEqual(await text(sel), want, sel);

    const p = productSettings();
    // The description is the product's own, and names no operating system.
    const [desc] = await text('.about-desc');
    assert.equal(desc, p.PAGE_DESCRIPTION);
    assert.match(desc, /your computer/);
    assert.doesNotMatch(desc, /Windows|Linux|mac ?OS/i);
    assert.match(p.LICENCE_TEXT, new RegExp(`© ${p.YEAR} `));
    assert.deepEqual(await text('.about-value'),
      [p.DEVELOPER_NAME, p.POSTAL_ADDRESS, p.WEBSITE_TEXT + ' ↗', p.PUBLISHER_NAME]);
    assert.deepEqual([...await text('.lic-text'), ...await text('.lic-copy')],
      p.LICENCE_TEXT.split('\n\n'));
    const link = await page.evaluate(() => {
      const a = document.querySelector('.about-row:nth-child(3) .about-value > a.about-link');
      return [a.getAttribute('href'), a.target];
    });
    assert.deepEqual(link, [p.WEBSITE_URL, '_blank']);
    // Shown in capitals by the style, written in mixed case.
    assert.equal(await page.locator('.sec-lbl').evaluate(e => getComputedStyle(e).textTransform), 'uppercase');
    await page.context().close();
  });

  test('a tab tap moves active to that tab and its pane, and leaves the send queue as it was', async () => {
    const { page } = await loaded();
    await page.evaluate(() => add([new File(['x'], 'a.pdf'), new File(['y'], 'b.txt')]));
    const state = () => page.evaluate(() => ({
      tabs: [...document.querySelectorAll('.tab.active')].map(t => t.textContent),
      panes: [...document.querySelectorAll('.pane')].map(p => [p.id, p.className, getComputedStyle(p).display]),
      queue: [...document.querySelectorAll('#queue .fn')].map(n => n.textContent),
      sendDisabled: document.getElementById('sendBtn').disabled,
    }));
    await page.locator('.tab').nth(1).tap();
    assert.deepEqual(await state(), {
      tabs: ['📥 Receive'],
      panes: [['pane-send', 'pane', 'none'], ['pane-receive', 'pane active', 'block']],
      queue: ['a.pdf', 'b.txt'],
      sendDisabled: false,
    });
    await page.locator('.tab').nth(0).tap();
    assert.deepEqual(await state(), {
      tabs: ['📤 Send'],
      panes: [['pane-send', 'pane active', 'block'], ['pane-receive', 'pane', 'none']],
      queue: ['a.pdf', 'b.txt'],
      sendDisabled: false,
    });
    await page.context().close();
  });

  test('the toast prefixes come from the style', async () => {
    const { page } = await loaded();
    const prefix = kind => page.evaluate(k => {
      const t = document.getElementById('toast');
      t.className = 'toast show ' + k;
      return getComputedStyle(t, '::before').content;
    }, kind);
    // Shown, with no text of their own for a screen reader: the message says it in words.
    assert.equal(await prefix('ok'), '"✓  " / ""');
    assert.equal(await prefix('err'), '"✗  " / ""');
    assert.equal(await prefix(''), 'none');
    await page.context().close();
  });
});

describe('layout', () => {
  const box = (page, sel) => page.locator(sel).first().evaluate(e => {
    const r = e.getBoundingClientRect();
    return { x: Math.round(r.x), w: Math.round(r.width), top: Math.round(r.top), h: Math.round(r.height) };
  });

  test('wide screen: header full width, 460 px column centred, about card the width less 13 px a side', async () => {
    const context = await fx.browser.newContext({ viewport: { width: 1280, height: 800 } });
    const page = await context.newPage();
    await page.goto(fx.server.url + '/');
    assert.deepEqual([await box(page, '.header'), await box(page, '.gold-line')].map(b => [b.x, b.w]),
      [[0, 1280], [0, 1280]]);
    for (const sel of ['.tabs', '#pane-send']) assert.deepEqual(
      [(await box(page, sel)).x, (await box(page, sel)).w], [410, 460], sel);
    assert.deepEqual([(await box(page, '.about-card')).x, (await box(page, '.about-card')).w], [13, 1254]);
    await context.close();
  });

  test('phone: the about card follows the active pane; the header sticks; a long name is cut', async () => {
    const { page } = await loaded();
    assert.equal((await box(page, '.about-card')).w, 390 - 26);
    await page.locator('.tab').nth(1).tap();
    const pane = await box(page, '#pane-receive');
    assert.equal((await box(page, '.about-card')).top, pane.top + pane.h);

    // Separator lines under every about row but the last.
    assert.deepEqual(await page.locator('.about-row').evaluateAll(rs => rs.map(r => getComputedStyle(r).borderBottomStyle)),
      ['solid', 'solid', 'solid', 'none']);

    await page.evaluate(() => window.scrollTo(0, 400));
    assert.equal((await box(page, '.header')).top, 0);

    // A name far wider than its row stays on one line with an ellipsis; icon and button keep the
    // size they have in a row with a short name.
    await page.locator('.tab').first().tap();
    await page.evaluate(() => add([new File(['x'], 'a'.repeat(300) + '.pdf'), new File(['x'], 'b.pdf')]));
    const row = await page.locator('#queue').evaluate(q => {
      const [long, short] = [...q.children].map(r => {
        const [icon, mid, btn] = r.children;
        const name = mid.querySelector('.fn');
        return { r: r.getBoundingClientRect(), icon: icon.getBoundingClientRect(), btn: btn.getBoundingClientRect(),
          name, nameBox: name.getBoundingClientRect(), size: mid.querySelector('.fs').getBoundingClientRect() };
      });
      return {
        cut: long.name.scrollWidth > long.name.clientWidth && getComputedStyle(long.name).textOverflow === 'ellipsis',
        oneLine: long.nameBox.height === short.nameBox.height,
        sizeUnder: long.size.top >= long.nameBox.bottom,
        inside: long.btn.right <= long.r.right,
        iconW: long.icon.width === short.icon.width,
        btnW: long.btn.width === short.btn.width,
      };
    });
    assert.deepEqual(row, { cut: true, oneLine: true, sizeUnder: true, inside: true, iconW: true, btnW: true });

    // The progress text breaks a long name inside the card instead of running past its edge.
    const ptxt = await page.evaluate(() => {
      document.getElementById('progWrap').style.display = 'block';
      const t = document.getElementById('ptxt');
      t.textContent = 'Sending 1/2: ' + 'a'.repeat(300) + '.pdf';
      const card = t.closest('.card-body').getBoundingClientRect();
      return { fits: t.scrollWidth <= t.clientWidth, right: t.getBoundingClientRect().right <= card.right };
    });
    assert.deepEqual(ptxt, { fits: true, right: true });

    // A short toast stays on one line; a long one wraps inside the screen, so its mark and
    // the end of the name stay in sight; either is centred, above the header.
    await page.evaluate(() => window.scrollTo(0, 0));
    const toast = msg => page.evaluate(m => {
      showToast(m, 'err');
      const e = document.getElementById('toast');
      const r = e.getBoundingClientRect();
      return { h: r.height, left: r.left, right: r.right, mid: r.left + r.width / 2,
        fits: e.scrollWidth <= e.clientWidth, z: getComputedStyle(e).zIndex,
        hz: getComputedStyle(document.querySelector('.header')).zIndex };
    }, msg);
    const short = await toast('Failed: a.bin');
    assert.ok(short.h < 50, `short toast wrapped: ${short.h}px`);
    for (const msg of ['Failed: ' + 'long-name-'.repeat(20) + '.bin',
      'Failed: ' + 'several words in a long name '.repeat(6) + '.bin']) {
      const t = await toast(msg);
      assert.ok(t.h > 50, `long toast on one line: ${t.h}px`);
      assert.ok(t.left >= 0 && t.right <= 390 && t.fits, `toast past the screen: ${t.left}..${t.right}`);
      assert.ok(Math.abs(t.mid - 195) < 1, `toast not centred: ${t.mid}`);
      assert.ok(Number(t.z) > Number(t.hz));
    }
    await page.context().close();
  });
});
