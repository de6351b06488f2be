// A camera roll sent the way the phone page sends it: one multipart POST to /upload per file,
// with the page's fields (lastModified, uploadId, size, offset, end) before the file part, and
// the page's order: each upload starts, then the answer to the one before it is awaited, then
// its own body going out (or its answer, should it come first); only then does the next one
// start, so at most two are under way. --one-at-a-time waits for each answer first, as the
// page used to.
// Usage: node camera_roll.mjs PORT FILE COUNT [--one-at-a-time]
// Prints "<seconds> <answers with status 200>".
import http from 'node:http';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';

const [port, file, count] = [Number(process.argv[2]), process.argv[3], Number(process.argv[4])];
const oneAtATime = process.argv.includes('--one-at-a-time');
const bytes = readFileSync(file);
const agent = new http.Agent({ keepAlive: true, maxSockets: 2 });

// Resolves `sent` once the body has gone to the socket and `answered` with the status.
function upload(i) {
  const boundary = '----cameraRoll' + randomBytes(8).toString('hex');
  const field = (name, value) =>
    `--${boundary}\r\nContent-Disposition: form-data; name="${name}"\r\n\r\n${value}\r\n`;
  const head = Buffer.from(
    field('lastModified', String(Date.now())) + field('uploadId', randomBytes(16).toString('hex')) +
    field('size', String(bytes.length)) + field('offset', '0') + field('end', String(bytes.length)) +
    `--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="IMG_${String(i).padStart(4, '0')}.jpg"\r\n` +
    'Content-Type: image/jpeg\r\n\r\n');
  const tail = Buffer.from(`\r\n--${boundary}--\r\n`);
  let sent;
  const sentP = new Promise(resolve => { sent = resolve; });
  const answered = new Promise(resolve => {
    const req = http.request({
      host: '127.0.0.1', port, path: '/upload', method: 'POST', agent,
      headers: {
        'Content-Type': 'multipart/form-data; boundary=' + boundary,
        'Content-Length': head.length + bytes.length + tail.length,
      },
    }, res => {
      res.resume();
      res.on('end', () => resolve(res.statusCode));
    });
    req.on('error', () => { sent(); resolve(0); });
    req.on('finish', sent);
    req.write(head);
    req.write(bytes);
    req.end(tail);
  });
  return { sent: sentP, answered };
}

const start = performance.now();
let ok = 0;
let previous = null;
for (let i = 0; i < count; i++) {
  const current = upload(i);
  if (previous && (await previous.answered) === 200) ok++;
  await (oneAtATime ? current.answered : Promise.race([current.sent, current.answered]));
  previous = current;
}
if (previous && (await previous.answered) === 200) ok++;
console.log(`${((performance.now() - start) / 1000).toFixed(3)} ${ok}`);
agent.destroy();
