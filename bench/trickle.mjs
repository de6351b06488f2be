// Uploads that came fast and then slowed to a trickle, as phones walking out of Wi-Fi range.
// Usage: node trickle.mjs PORT COUNT FIRST_NET
// Opens COUNT uploads, each from its own loopback address 127.FIRST_NET.x.1; each sends its
// header and 1 MiB of its file at once, then 6 KB a second (above the server's least rate).
// Prints "trickling N" once all are sending, then keeps them until killed.
import net from 'node:net';

const [port, count, firstNet] = process.argv.slice(2).map(Number);
const boundary = 'trickleBoundary';
const head =
  'POST /upload HTTP/1.1\r\nHost: 127.0.0.1:' + port + '\r\n' +
  'Content-Type: multipart/form-data; boundary=' + boundary + '\r\n' +
  'Content-Length: 1000000000\r\n\r\n' +
  '--' + boundary + '\r\nContent-Disposition: form-data; name="file"; filename="trickle.bin"\r\n' +
  'Content-Type: application/octet-stream\r\n\r\n';
const burst = Buffer.alloc(1 << 20, 't');
const step = Buffer.alloc(600, 't');

let connected = 0;
const sockets = [];
for (let i = 0; i < count; i++) {
  const localAddress = `127.${firstNet + Math.floor(i / 250)}.${1 + (i % 250)}.1`;
  const s = net.connect({ host: '127.0.0.1', port, localAddress });
  s.on('connect', () => {
    s.write(head);
    s.write(burst);
    if (++connected === count) setTimeout(() => console.log(`trickling ${count}`), 1500);
  });
  s.on('error', () => {});
  sockets.push(s);
}
setInterval(() => { for (const s of sockets) if (!s.destroyed) s.write(step); }, 100);
