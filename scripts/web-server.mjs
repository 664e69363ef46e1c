// A static file server for the browser build, used by `make web-serve` (scripts/serve-web) and
// by the browser tests and benchmark. Where the build wrote a Brotli (.br) or gzip (.gz) copy of
// a file beside it, the copy is sent to browsers that accept it, with its Content-Encoding; a
// copy older than its file is ignored, so an edited file is never shadowed by a stale one.
//   node scripts/web-server.mjs [folder (default build/web)] [port (default 8080)]

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.jsonl': 'application/x-ndjson',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.data': 'application/octet-stream',
};

// Best first: what a browser gets when it accepts both.
const encodings = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

function accepted(request) {
  const header = String(request.headers['accept-encoding'] ?? '');
  const names = new Set(
    header
      .split(',')
      .map((part) => part.trim().split(';'))
      .filter(([, quality]) => quality === undefined || !/^q=0(\.0*)?$/.test(quality.trim()))
      .map(([name]) => name.trim().toLowerCase()),
  );
  return encodings.filter((encoding) => names.has(encoding.name));
}

// The file to send for `file`: its newest compressed copy the browser accepts, or the file.
function chooseBody(file, request) {
  const original = fs.statSync(file);
  for (const encoding of accepted(request)) {
    try {
      const copy = fs.statSync(file + encoding.suffix);
      // Some compressors keep their input's time to the second only.
      if (copy.isFile() && copy.mtimeMs >= Math.floor(original.mtimeMs / 1000) * 1000) {
        return { body: file + encoding.suffix, size: copy.size, encoding: encoding.name };
      }
    } catch {
      // no copy in this encoding
    }
  }
  return { body: file, size: original.size, encoding: null };
}

// Serves `dir` (and `extra` folders under their own URL prefixes such as '/fixtures/') on
// 127.0.0.1 at `port` (0: a free one). `served` maps each file sent to the bytes last sent for it
// (its compressed copy's size when one was sent). `serve(dir)` swaps the folder served at '/'.
export async function serveDirectory(dir, extra = {}, { port = 0, cacheControl = 'no-store' } = {}) {
  const served = new Map();
  let roots = [];
  const serve = (root) => {
    roots = Object.entries({ ...extra, '/': root }).map(([prefix, folder]) => [prefix, path.resolve(folder)]);
  };
  serve(dir);
  const server = http.createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const url = new URL(request.url, 'http://127.0.0.1');
    let pathname;
    try {
      pathname = decodeURIComponent(url.pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (pathname.endsWith('/')) {
      pathname += 'index.html';
    }
    const [prefix, folder] = roots.find(([p]) => pathname.startsWith(p));
    const file = path.resolve(folder, pathname.slice(prefix.length));
    if (!file.startsWith(folder + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let chosen;
    try {
      if (!fs.statSync(file).isFile()) {
        throw new Error('not a file');
      }
      chosen = chooseBody(file, request);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end(`not found: ${pathname}`);
      return;
    }
    const headers = {
      'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
      'Content-Length': chosen.size,
      'Cache-Control': cacheControl,
      Vary: 'Accept-Encoding',
    };
    if (chosen.encoding) {
      headers['Content-Encoding'] = chosen.encoding;
    }
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    served.set(file, chosen.size);
    fs.createReadStream(chosen.body).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    served,
    serve,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2] ?? 'build/web';
  const port = Number(process.argv[3] ?? 8080);
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.error(`serve-web: no ${dir}/index.html; build it with make web`);
    process.exit(1);
  }
  const { origin } = await serveDirectory(dir, {}, { port, cacheControl: 'no-cache' });
  console.log(`juggle-runner: open ${origin}/ (Ctrl-C stops the server)`);
}
