// Keeps connections idle between requests, as phones with an open page do.
// Usage: node idle.mjs PORT COUNT PER_ADDRESS FIRST_NET
// Opens COUNT keep-alive connections, PER_ADDRESS of them from each loopback address
// 127.FIRST_NET.x.1 in turn; each asks for the list once and then sends nothing. Prints
// "idle N failed M" once every connection has its answer (or failed), then keeps the open
// ones until killed.
import net from 'node:net';

const [port, count, perAddress, firstNet] = process.argv.slice(2).map(Number);
const ask = 'GET /desktop-files HTTP/1.1\r\nHost: 127.0.0.1:' + port + '\r\n\r\n';

let idle = 0, failed = 0;
const sockets = [];
const settle = (ok) => {
  if (ok) idle++; else failed++;
  if (idle + failed === count) console.log(`idle ${idle} failed ${failed}`);
};
for (let i = 0; i < count; i++) {
  const a = Math.floor(i / perAddress);
  const localAddress = `127.${firstNet + Math.floor(a / 250)}.${1 + (a % 250)}.1`;
  const s = net.connect({ host: '127.0.0.1', port, localAddress });
  let done = false;
  let got = '';
  const once = (ok) => { if (!done) { done = true; settle(ok); } };
  s.on('connect', () => s.write(ask));
  s.on('data', (d) => {
    got += d.toString();
    const end = got.indexOf('\r\n\r\n');
    const length = /content-length: *(\d+)/i.exec(got);
    if (end >= 0 && length && got.length >= end + 4 + Number(length[1]))
      once(got.startsWith('HTTP/1.1 200'));
  });
  s.on('error', () => once(false));
  s.on('close', () => once(false));
  sockets.push(s);
}
