// The page speaks the phone's language: one document for every phone, its catalogue whole in
// every language, the language picked from navigator.languages with lang and dir set, and
// under a pseudo-language that marks every entry no visible text left unmarked.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { phonePage, productSettings, startServer, until, useBrowser } from './harness.mjs';

const fx = useBrowser({ server: {} });

async function pageIn(locale) {
  const page = await phonePage(fx.browser, locale ? { locale } : {});
  await page.goto(fx.server.url + '/');
  return page;
}

describe('catalogue', () => {
  test('every language has every entry, none empty, with the placeholders and lines of English', async () => {
    const page = await pageIn();
    const problems = await page.evaluate(() => {
      const found = [];
      const holes = text => [...text.matchAll(/\{(\w+)\}/g)].map(m => m[1]).sort().join();
      const lines = text => text.split('\n').length;
      for (const [lang, table] of Object.entries(TEXTS)) {
        for (const key of Object.keys(TEXTS.en)) {
          const text = table[key];
          if (typeof text !== 'string' || !text.trim()) found.push(`${lang}.${key} is missing`);
          else if (holes(text) !== holes(TEXTS.en[key])) found.push(`${lang}.${key} has other placeholders`);
          else if (lines(text) !== lines(TEXTS.en[key])) found.push(`${lang}.${key} has other lines`);
        }
        for (const key of Object.keys(table))
          if (!(key in TEXTS.en)) found.push(`${lang}.${key} is not an English entry`);
      }
      return found;
    });
    assert.deepEqual(problems, []);
    assert.deepEqual(await page.evaluate(() => Object.keys(TEXTS).sort()),
      ['ar', 'de', 'en', 'es', 'fr', 'it', 'ja', 'pt-BR', 'ru', 'zh-CN']);
  });

  test('the language is the first of navigator.languages the page speaks', async () => {
    const page = await pageIn();
    const cases = [
      [['de-DE', 'de'], 'de'], [['de-AT'], 'de'], [['pt-BR'], 'pt-BR'],
      [['pt-PT'], 'pt-BR'], // Portuguese reads the Brazilian catalogue before English
      [['zh-CN'], 'zh-CN'], [['zh-Hans-CN'], 'zh-CN'], [['zh'], 'zh-CN'],
      [['zh-TW', 'ja'], 'ja'], [['zh-Hant-HK'], 'en'], // Traditional Chinese never reads Simplified
      [['nl-NL', 'fr-BE'], 'fr'], [['en-GB', 'de'], 'en'], [['AR'], 'ar'], [[], 'en'], [['sv'], 'en'],
    ];
    const got = await page.evaluate(c => c.map(([wanted]) => pickLanguage(wanted)), cases);
    assert.deepEqual(got, cases.map(c => c[1]));
  });
});

describe('in the phone\'s language', () => {
  const cases = [
    ['de-DE', 'de', 'ltr', '📤 Senden', '↑ \u00a0An den Computer senden', 'Verbunden'],
    ['ar', 'ar', 'rtl', '📤 إرسال', '↑ \u00a0إرسال إلى الحاسوب', 'متصل'],
    ['en-US', 'en', null, '📤 Send', '↑ \u00a0Send to Desktop', 'Connected'],
  ];
  for (const [locale, lang, dir, sendTab, sendButton, pill] of cases) {
    test(`${locale}: lang ${lang}, dir ${dir}, the texts translated`, async () => {
      const page = await pageIn(locale);
      const root = await page.evaluate(() =>
        [document.documentElement.lang, document.documentElement.getAttribute('dir')]);
      assert.deepEqual(root, [lang, dir]);
      assert.equal(await page.locator('#tab-send').textContent(), sendTab);
      assert.equal(await page.locator('#sendBtn').textContent(), sendButton);
      assert.equal(await page.locator('.live-pill').textContent(), pill);
      // The version and the product's own settings stay as they are.
      const tagline = await page.locator('.about-tagline').textContent();
      assert.match(tagline, / · v\d+\.\d+\.\d+$/);
      assert.equal(await page.locator('.about-value').first().textContent(),
        productSettings().DEVELOPER_NAME);
      // The empty list shown later is in the same language as the one shown first.
      await page.route('**/desktop-files', r => r.fulfill({ json: [] }));
      const first = await page.locator('#deskFiles').innerHTML();
      await page.locator('#tab-receive').click();
      await page.evaluate(() => loadFiles());
      assert.equal(await page.locator('#deskFiles').innerHTML(), first);
      await page.context().close();
    });
  }
});

describe('the refusal page of a private link', () => {
  test('speaks every language the phone page speaks, each entry filled', async () => {
    const server = await startServer({ private: true });
    try {
      const page = await phonePage(fx.browser, { locale: 'ar' });
      await page.goto(server.url + '/');
      assert.deepEqual(await page.evaluate(() =>
        [document.documentElement.lang, document.documentElement.dir]), ['ar', 'rtl']);
      assert.equal(await page.locator('.card-title').textContent(), 'رابط خاص');
      const refusal = await page.evaluate(() => Object.fromEntries(Object.entries(TEXTS)
        .map(([lang, table]) => [lang, Object.keys(table).filter(k => table[k].trim()).sort()])));
      const phone = await (await pageIn()).evaluate(() => Object.keys(TEXTS).filter(l => l !== 'en').sort());
      assert.deepEqual(Object.keys(refusal).sort(), phone);
      for (const keys of Object.values(refusal)) assert.deepEqual(keys, ['refusal', 'sub', 'title']);
    } finally {
      await server.stop();
    }
  });
});

describe('room', () => {
  test('in every language each fixed text fits its box at the phone\'s width', async () => {
    const page = await pageIn();
    const langs = await page.evaluate(() => Object.keys(TEXTS));
    const tooWide = [];
    for (const lang of langs) {
      tooWide.push(...await page.evaluate(l => {
        useTexts(TEXTS[l], l);
        const boxes = [...document.querySelectorAll('[data-t], button, .about-row > *')];
        // Both panes in turn, as the tabs show them.
        const found = [];
        for (const pane of ['send', 'receive']) {
          showTab(pane, document.getElementById('tab-' + pane));
          for (const e of boxes)
            if (e.offsetParent !== null && e.scrollWidth > e.clientWidth + 1)
              found.push(`${l}: ${e.textContent} (${e.scrollWidth} > ${e.clientWidth} px)`);
        }
        return found;
      }, lang));
    }
    assert.deepEqual([...new Set(tooWide)], []);
  });
});

describe('pseudo-language', () => {
  test('every visible text of the page comes from the catalogue', async () => {
    const page = await pageIn();
    await page.evaluate(() => {
      const marked = Object.fromEntries(Object.entries(TEXTS.en)
        .map(([key, text]) => [key, text.split('\n').map(line => '⟦' + line + '⟧').join('\n')]));
      useTexts(marked, 'en-x-pseudo');
    });
    const p = productSettings();
    const kept = ['holiday photo.jpg', 'notes.txt', 'report.pdf', 'album', 'https://example.org/x',
      'AM', 'PM', 'Tolvane', p.DEVELOPER_NAME,
      p.POSTAL_ADDRESS, p.WEBSITE_TEXT, p.PUBLISHER_NAME, ...p.LICENCE_TEXT.split('\n')]
      .filter(Boolean).sort((a, b) => b.length - a.length);
    const seen = [];
    // What the page shows now: its text as read, and the names it gives its buttons.
    const look = async () => {
      seen.push(await page.locator('body').innerText());
      seen.push(...await page.evaluate(() =>
        [...document.querySelectorAll('[aria-label]')].map(e => e.getAttribute('aria-label'))));
    };
    await look();

    // A queue of two, a send that fails and one that goes through, each read mid-way.
    let hold;
    let answer = 500;
    await page.route('**/upload', async route => {
      await new Promise(resolve => { hold = resolve; });
      await route.fulfill({ status: answer, body: answer === 200 ? 'ok' : '' });
    });
    await page.setInputFiles('#fileInput', [
      { name: 'holiday photo.jpg', mimeType: 'image/jpeg', buffer: Buffer.alloc(10) }]);
    await look();
    await page.locator('#sendBtn').click();
    await until(() => hold, 'the upload to start');
    await look();
    hold();
    await until(async () => (await page.locator('#toast').getAttribute('class')).includes('err'), 'the failure');
    await look();
    hold = undefined;
    answer = 200;
    await page.setInputFiles('#fileInput', [{ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.alloc(3) }]);
    await page.locator('#sendBtn').click();
    await until(() => hold, 'the second upload to start');
    hold();
    await until(async () => (await page.locator('#toast').getAttribute('class')).includes('ok'), 'the success');
    await look();

    // The pill in each of its states, and the receive list empty and with a file.
    for (const state of ['wait', 'down', 'ok']) {
      await page.evaluate(s => setPill(s), state);
      await look();
    }
    let list = [];
    await page.route('**/desktop-files', r => r.fulfill({ json: list }));
    await page.locator('#tab-receive').click();
    await look();
    list = [{ token: 'a', name: 'report.pdf', size: '1.5 MB' }];
    await page.locator('.btn-outline').click();
    await until(async () => (await page.locator('.dl-row').count()) === 1, 'the list');
    await look();

    // A folder beside the file with Save all, texts from the desktop (one a link, one long
    // enough to fold), then Save all pressed and a text copied.
    list = [{ token: 'a', name: 'report.pdf', size: '1.5 MB' },
      { token: 'b', name: 'album', kind: 'folder', count: 3, size: '2.0 MB' }];
    await page.route('**/desktop-texts', r => r.fulfill({ json: [
      { id: '1', text: 'https://example.org/x', shared: '2027-01-01T09:30:00Z' },
      { id: '2', text: '7'.repeat(400), shared: '2027-01-01T09:31:00Z' }] }));
    await page.route('**/download-all', r => r.fulfill({ body: '' }));
    await page.locator('.btn-outline').click();
    await until(async () => (await page.locator('.dl-row').count()) === 2 &&
      (await page.locator('#textCard').isVisible()), 'the folder and the texts');
    await look();
    await page.locator('#saveAllBtn').click();
    await page.locator('.tx-row .btn-sm.grn').first().click();
    await look();

    // A text sent to the desktop.
    await page.route('**/text', r => r.fulfill({ body: 'ok' }));
    await page.locator('#tab-send').click();
    await page.locator('#textInput').fill('7 7 7');
    await page.locator('#sendTextBtn').click();
    await until(async () => (await page.locator('#textInput').inputValue()) === '', 'the text sent');
    await look();

    const leftOver = seen.flatMap(text => text.split('\n')).map(line => {
      let left = line.replace(/⟦[^⟧]*⟧/g, '').replace(/\d+(\.\d+)? (B|KB|MB|GB)/g, '')
        .replace(/v\d+\.\d+\.\d+/g, '');
      for (const word of kept) left = left.replaceAll(word, '');
      return [line, left];
    }).filter(([, left]) => /\p{L}/u.test(left));
    assert.deepEqual(leftOver, []);
    assert.ok(seen.join('\n').includes('⟦Sending 1/1: holiday photo.jpg⟧'));
    assert.ok(seen.join('\n').includes('⟦Remove holiday photo.jpg⟧'));
    assert.ok(seen.join('\n').includes('⟦3 files⟧ · 2.0 MB'));
  });
});
