// The phone's half of scripts/walk.sh, in Debian's Chromium at a phone's size.
//   node scripts/walk_phone.mjs send URL SHOT.png FILE...   picks FILEs on Send and sends them
//   node scripts/walk_phone.mjs save URL SHOT.png DIR N     saves the N shared files into DIR
//   node scripts/walk_phone.mjs xwd SCREEN.xwd OUT.png      the X screen (Xvfb -fbdir) as PNG
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { launchBrowser, phonePage, until } from '../tests/web/harness.mjs';

const [mode, ...args] = process.argv.slice(2);

async function withPage(url, shot, work) {
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser, { acceptDownloads: true });
    await page.goto(url + '/');
    await work(page);
    await page.screenshot({ path: shot });
  } finally {
    await browser.close();
  }
}

async function send(url, shot, files) {
  await withPage(url, shot, async page => {
    await page.setInputFiles('#fileInput', files);
    await page.locator('#sendBtn').tap();
    const toast = await until(async () => {
      const t = page.locator('#toast');
      return (await t.getAttribute('class')).includes('show') && (await t.textContent());
    }, 'the toast after sending', 30000);
    console.log(`phone: sent ${files.length} file(s); toast: ${toast}`);
  });
}

async function save(url, shot, dir, count) {
  await withPage(url, shot, async page => {
    await page.locator('.tab').nth(1).tap();
    await until(() => page.locator('.dl-row').count().then(n => n >= count), `${count} rows`);
    for (let i = 0; i < count; i++) {
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.locator('.dl-row').nth(i).locator('button').tap(),
      ]);
      const name = download.suggestedFilename();
      await download.saveAs(join(dir, name));
      console.log(`phone: saved ${name}`);
    }
  });
}

// XWD (Xvfb's screen file, 24-bit depth in 32-bit pixels) to an RGB PNG.
function xwdToPng(xwdPath, pngPath) {
  const xwd = readFileSync(xwdPath);
  const u32 = i => xwd.readUInt32BE(i * 4);
  const [headerSize, width, height, bytesPerLine, ncolors] = [u32(0), u32(4), u32(5), u32(12), u32(19)];
  const lsbFirst = u32(7) === 0;  // byte order of the pixels
  const data = headerSize + ncolors * 12;
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y++) {
    raw[y * (width * 3 + 1)] = 0;
    for (let x = 0; x < width; x++) {
      const at = data + y * bytesPerLine + x * 4;
      const p = lsbFirst ? xwd.readUInt32LE(at) : xwd.readUInt32BE(at);
      const o = y * (width * 3 + 1) + 1 + x * 3;
      raw[o] = (p >> 16) & 0xff;
      raw[o + 1] = (p >> 8) & 0xff;
      raw[o + 2] = p & 0xff;
    }
  }
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = buf => {
    let c = 0xffffffff;
    for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, body) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(body.length);
    const tb = Buffer.concat([Buffer.from(type), body]);
    const c = Buffer.alloc(4);
    c.writeUInt32BE(crc(tb));
    return Buffer.concat([len, tb, c]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8;  // bit depth
  ihdr[9] = 2;  // RGB
  writeFileSync(pngPath, Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]));
}

if (mode === 'send') await send(args[0], args[1], args.slice(2));
else if (mode === 'save') await save(args[0], args[1], args[2], Number(args[3]));
else if (mode === 'xwd') xwdToPng(args[0], args[1]);
else {
  console.error('usage: walk_phone.mjs send URL SHOT FILE... | save URL SHOT DIR N | xwd IN OUT');
  process.exit(2);
}
