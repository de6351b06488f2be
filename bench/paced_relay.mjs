// A phone's Wi-Fi link between a client and a server on loopback: every byte each way is
// paced to RATE bytes a second and arrives DELAY ms after it left, as on a real link. The link
// is one per direction, shared by every connection, and banks no idle time: after a pause the
// next byte waits for nothing but its own turn. Bytes not yet delivered are held up to a
// link's worth per connection; past that the relay stops reading, so a sender feels the link
// as it would a real one.
// Usage: node paced_relay.mjs TARGET_PORT RATE DELAY_MS; prints "listening <port>".
import net from 'node:net';

const [targetPort, rate, delayMs] = process.argv.slice(2).map(Number);
const SLICE = 16 * 1024;  // 0.66 ms at 25 MB/s: the link's own granularity
const HELD = Math.max(256 * 1024, rate * 2 * delayMs / 1000 + 128 * 1024);

// One direction of the link: when each byte may leave.
class Link {
  constructor() { this.freeAt = 0; }
  // The time (ms) a slice of `bytes` arriving now is delivered.
  deliverAt(bytes) {
    const now = performance.now();
    const start = Math.max(now, this.freeAt);
    this.freeAt = start + bytes / rate * 1000;
    return this.freeAt + delayMs;
  }
}
const up = new Link();
const down = new Link();

// Carries one connection's bytes from `from` to `to` over `link`, in order.
function carry(from, to, link) {
  const queue = [];
  let held = 0;
  let timer = null;
  let ended = false;
  const pump = () => {
    timer = null;
    const now = performance.now();
    while (queue.length > 0 && queue[0].at <= now) {
      const { bytes } = queue.shift();
      held -= bytes.length;
      to.write(bytes);
    }
    if (held < HELD) from.resume();
    if (queue.length > 0) timer = setTimeout(pump, Math.max(0, queue[0].at - now));
    else if (ended) to.end();
  };
  from.on('data', chunk => {
    for (let i = 0; i < chunk.length; i += SLICE) {
      const bytes = chunk.subarray(i, Math.min(chunk.length, i + SLICE));
      queue.push({ bytes, at: link.deliverAt(bytes.length) });
      held += bytes.length;
    }
    if (held >= HELD) from.pause();
    if (timer === null) timer = setTimeout(pump, Math.max(0, queue[0].at - performance.now()));
  });
  from.on('end', () => {
    ended = true;
    if (timer === null && queue.length === 0) to.end();
  });
}

const server = net.createServer(client => {
  const target = net.connect({ host: '127.0.0.1', port: targetPort });
  client.setNoDelay(true);
  target.setNoDelay(true);
  const close = () => { client.destroy(); target.destroy(); };
  client.on('error', close);
  target.on('error', close);
  client.on('close', () => target.end());
  carry(client, target, up);
  carry(target, client, down);
});
server.listen(0, '127.0.0.1', () => console.log(`listening ${server.address().port}`));
