// The page under axe-core in every state a user meets: both tabs, an upload under way, a toast.
// Serious and critical findings fail, but for the contrast of the page's own default colours,
// which stay as they are; with prefers-contrast: more every text must reach WCAG AA.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { phonePage, tempDir, useBrowser } from './harness.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The default colour that falls short of 4.5:1 where axe can measure it: the grey of sizes,
// labels and the empty list. Any other shortfall is a fault. Text on a gradient (the header,
// the Save buttons) axe leaves unmeasured; gradientContrast checks the Save buttons.
const DEFAULT_SHORTFALLS = new Set(['#9a8f7e']);

const shared = join(tempDir('tolvane-axe-'), 'quarterly report.pdf');
writeFileSync(shared, 'pdf');
const fx = useBrowser({ server: { share: [shared] } });

async function audit(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: AXE });
  const result = await page.evaluate(() => axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa',
      'best-practice'] },
    resultTypes: ['violations'],
  }));
  return result.violations.filter(v => v.impact === 'serious' || v.impact === 'critical');
}

// A contrast finding's colours as the table above names them.
function colours(node) {
  const data = node.any.find(c => c.id === 'color-contrast')?.data ?? {};
  return [data.fgColor, `${data.fgColor} on ${data.bgColor}`, node.target.join(' ')];
}

function unexpected(violations, { allowDefaults }) {
  const out = [];
  for (const v of violations) {
    for (const node of v.nodes) {
      if (v.id === 'color-contrast' && allowDefaults) {
        const [fg, pair] = colours(node);
        if (DEFAULT_SHORTFALLS.has(fg) || DEFAULT_SHORTFALLS.has(pair)) continue;
      }
      out.push(`${v.id}: ${node.target.join(' ')} ${v.id === 'color-contrast' ? colours(node) : ''}`);
    }
  }
  return out;
}

// Walks the page through its states, auditing each: the Send tab at rest and with a queue,
// an upload under way (its request held until the audit is done), the success toast, the
// Receive tab with a shared file, and a failure toast with a long name.
async function walk(page, check) {
  await page.goto(fx.server.url + '/');
  await check('send tab');
  await page.setInputFiles('#fileInput',
    [{ name: 'holiday photo.jpg', mimeType: 'image/jpeg', buffer: Buffer.alloc(1000) }]);
  await check('send queue');

  let release;
  const held = new Promise(r => { release = r; });
  let seen;
  const arrived = new Promise(r => { seen = r; });
  await page.route('**/upload', async route => {
    seen();
    await held;
    await route.continue();
  });
  await page.locator('#sendBtn').tap();
  await arrived;
  await page.locator('#progWrap').waitFor({ state: 'visible' });
  await check('upload under way');
  release();
  await page.locator('#toast.show').waitFor();
  await check('success toast');

  await page.getByRole('tab', { name: 'Receive' }).tap();
  await page.locator('.dl-row').waitFor();
  await check('receive tab');
  await page.evaluate(() => showToast('Failed: ' + 'a-very-long-file-name-'.repeat(8) + '.bin', 'err'));
  await check('failure toast');
}

// The lowest contrast of the Save button's white text against the stops of its gradient.
function gradientContrast(page) {
  return page.locator('.grn').first().evaluate(e => {
    const lum = ([r, g, b]) => [r, g, b].map(c => {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
    const style = getComputedStyle(e);
    const rgb = t => t.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
    const fg = lum(rgb(style.color));
    const stops = style.backgroundImage.match(/rgba?\([^)]*\)/g).map(c => lum(rgb(c)));
    return Math.min(...stops.map(b => (Math.max(fg, b) + 0.05) / (Math.min(fg, b) + 0.05)));
  });
}

describe('axe-core', () => {
  for (const contrast of ['no-preference', 'more']) {
    test(`no serious or critical findings, contrast ${contrast}`, async () => {
      const page = await phonePage(fx.browser, { contrast });
      const found = [];
      await walk(page, async state => {
        for (const f of unexpected(await audit(page), { allowDefaults: contrast !== 'more' }))
          found.push(`${state}: ${f}`);
      });
      assert.deepEqual(found, []);
      if (contrast === 'more') {
        const lowest = await gradientContrast(page);
        assert.ok(lowest >= 4.5, `Save button at ${lowest.toFixed(2)}:1`);
      }
      await page.context().close();
    });
  }
});
