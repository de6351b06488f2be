// Holds connections to the server under test, as a phone that stalls mid-upload would.
// Usage: node hold.mjs PORT COUNT PER_ADDRESS FIRST_NET
// Opens COUNT connections, PER_ADDRESS of them from each loopback address 127.FIRST_NET.x.y in
// turn; each sends an upload's header and the start of its file part, then one byte a second.
// Prints "held N refused M" once every connection is either still open after its first bytes
// or answered 503, then keeps the open ones until killed.
import net from 'node:net';

const [port, count, perAddress, firstNet] = process.argv.slice(2).map(Number);
const boundary = 'holdBoundary';
const head =
  'POST /upload HTTP/1.1\r\nHost: 127.0.0.1:' + port + '\r\n' +
  'Content-Type: multipart/form-data; boundary=' + boundary + '\r\n' +
  'Content-Length: 100000000\r\n\r\n' +
  '--' + boundary + '\r\nContent-Disposition: form-data; name="file"; filename="held.bin"\r\n' +
  'Content-Type: application/octet-stream\r\n\r\n' + 'h'.repeat(1000);

let held = 0, refused = 0, failed = 0, settled = 0;
const sockets = [];
const report = () => {
  if (settled === count) console.log(`held ${held} refused ${refused} failed ${failed}`);
};
for (let i = 0; i < count; i++) {
  const a = Math.floor(i / perAddress);
  const localAddress = `127.${firstNet + Math.floor(a / 250)}.${1 + (a % 250)}.1`;
  const s = net.connect({ host: '127.0.0.1', port, localAddress });
  let done = false;
  const settle = (kind) => {
    if (done) return;
    done = true;
    settled++;
    if (kind === 'held') held++;
    else if (kind === 'refused') refused++;
    else failed++;
    report();
  };
  s.on('connect', () => {
    s.write(head);
    // Open a while after its first bytes, with no answer: the server holds it.
    setTimeout(() => settle('held'), 1500);
  });
  s.on('data', (d) => settle(d.toString().startsWith('HTTP/1.1 503') ? 'refused' : 'other'));
  s.on('error', () => settle('failed'));
  s.on('close', () => settle('failed'));
  sockets.push(s);
}
setInterval(() => { for (const s of sockets) if (!s.destroyed) s.write('h'); }, 1000);
