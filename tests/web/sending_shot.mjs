// Not a test: a screenshot of the phone page in the middle of a send run on a slow link, for
// the README. Usage: TOLVANE_TEST_SERVER=... node sending_shot.mjs OUT.png
// The second file is over the test server's limit, so it shows the ✗ of a failed file.
import { bytes, launchBrowser, limitUploads, phonePage, startServer } from './harness.mjs';

const out = process.argv[2];
const browser = await launchBrowser();
const server = await startServer({ limit: 3_000_000 });
try {
  const page = await phonePage(browser);
  await limitUploads(page, 1024 * 1024);
  await page.goto(server.url + '/');
  await page.setInputFiles('#fileInput', [
    { name: 'holiday_photo.jpg', mimeType: 'image/jpeg', buffer: bytes(500_000, 1) },
    { name: 'too_big.mov', mimeType: 'video/quicktime', buffer: bytes(3_500_000, 2) },
    { name: 'summer_2026.mp4', mimeType: 'video/mp4', buffer: bytes(2_900_000, 3) },
    { name: 'notes.txt', mimeType: 'text/plain', buffer: bytes(20_000, 4) }]);
  await page.locator('#sendBtn').tap();
  await page.waitForFunction(() =>
    document.getElementById('ptxt').textContent.startsWith('Sending 3/4') &&
    document.getElementById('pnum').textContent.includes('left'), null, { timeout: 20000 });
  await page.waitForTimeout(1200);
  await page.screenshot({ path: out });
  console.log('saved ' + out);
} finally {
  await browser.close();
  await server.stop();
}
