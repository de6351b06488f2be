// A minimal Node upload server, the benchmark's yardstick for POST /upload.
// Usage: node busboy_server.js --dir FOLDER [--port N]
// Binds 127.0.0.1, prints "listening <port>", then serves until killed.
// POST /upload streams the first part named "file" to a temp file in FOLDER, fsyncs it,
// links it under its (plain) name or name_1, name_2... and answers "ok".
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const busboy = require('busboy');

function arg(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const dir = arg('--dir');
const port = Number(arg('--port', '0'));
if (!dir) {
  console.error('usage: node busboy_server.js --dir FOLDER [--port N]');
  process.exit(2);
}

let serial = 0;

// Links tmp under the first free name, like the program's own naming, then drops tmp.
function claimName(tmp, wanted, done) {
  const base = path.basename(wanted || 'upload') || 'upload';
  const dot = base.lastIndexOf('.');
  const [stem, ext] = dot > 0 ? [base.slice(0, dot), base.slice(dot)] : [base, ''];
  const attempt = (n) => {
    const name = n === 0 ? base : `${stem}_${n}${ext}`;
    fs.link(tmp, path.join(dir, name), (err) => {
      if (err && err.code === 'EEXIST') return attempt(n + 1);
      fs.unlink(tmp, () => done(err));
    });
  };
  attempt(0);
}

function upload(req, res) {
  const reply = (code, text) => {
    if (res.headersSent) return;
    res.writeHead(code, { 'Content-Type': 'text/plain', Connection: 'close' });
    res.end(text);
  };
  let bb;
  try {
    bb = busboy({ headers: req.headers });
  } catch {
    return reply(400, 'bad request');
  }
  let taken = false;
  let saving = null;
  bb.on('file', (field, stream, info) => {
    if (field !== 'file' || taken) return stream.resume();
    taken = true;
    const tmp = path.join(dir, `.busboy-${process.pid}-${serial++}.part`);
    // flush: the descriptor is fsynced before it is closed, so 'close' means on disk.
    const out = fs.createWriteStream(tmp, { flags: 'wx', flush: true });
    saving = new Promise((resolve, reject) => {
      out.on('error', reject);
      stream.on('error', reject);
      stream.on('limit', () => reject(new Error('limit')));
      out.on('close', () => resolve({ tmp, name: info.filename }));
    });
    stream.pipe(out);
  });
  bb.on('error', () => reply(400, 'bad request'));
  bb.on('close', () => {
    if (!saving) return reply(400, 'no file part');
    saving.then(
      ({ tmp, name }) => claimName(tmp, name, (err) => (err ? reply(500, 'error') : reply(200, 'ok'))),
      () => reply(500, 'error'));
  });
  req.pipe(bb);
}

const server = http.createServer((req, res) => {
  if (req.url === '/upload' && req.method === 'POST') return upload(req, res);
  res.writeHead(req.url === '/upload' ? 405 : 404);
  res.end();
});
server.requestTimeout = 0;
server.listen(port, '127.0.0.1', () => {
  console.log(`listening ${server.address().port}`);
});
