// Serves a built web game folder on 127.0.0.1 only, gzip-compressed where that helps, with the
// types browsers insist on (application/wasm). Files are revalidated on every load (ETag), so a
// new build shows at once and an unchanged file is not sent twice.
//
//   node web/serve.mjs FOLDER [PORT]     (PORT 0 or none: any free port; the URL is printed)
//
// The compressed forms of the folder's files are made once, when the server starts (the game's
// 5 MB take a few hundred milliseconds) and again when a file changes.
//
// Also a module: startServer(folder, port) answers {server, url, sent(), resetSent(), warmed},
// sent() being the bytes sent so far (what a first visit downloads) and warmed a promise of the
// compressed forms made at the start.
import {createServer} from 'node:http';
import {readFile, readdir, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';
import {pathToFileURL} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};
const COMPRESSED = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.data']);

export function startServer(folder, port = 0) {
  const root = resolve(folder);
  const gzipped = new Map();  // path -> {etag, body}
  let sent = 0;
  const etagOf = (info) => `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
  async function compressed(file, etag) {
    let entry = gzipped.get(file);
    if (!entry || entry.etag != etag) {
      entry = {etag, body: gzipSync(await readFile(file), {level: 9})};
      gzipped.set(file, entry);
    }
    return entry.body;
  }
  const warmed = readdir(root).then(async (names) => {
    for (const name of names) {
      const file = join(root, name);
      const info = await stat(file);
      if (info.isFile() && COMPRESSED.has(extname(file))) await compressed(file, etagOf(info));
    }
  }).catch(() => {});
  const server = createServer(async (request, response) => {
    try {
      let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const file = normalize(join(root, path));
      if (file != root && !file.startsWith(root + sep)) throw Object.assign(new Error(), {code: 'ENOENT'});
      const info = await stat(file);
      if (!info.isFile()) throw Object.assign(new Error(), {code: 'ENOENT'});
      const type = extname(file);
      const etag = etagOf(info);
      const headers = {
        'Content-Type': TYPES[type] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'ETag': etag,
        'Vary': 'Accept-Encoding',
      };
      if (request.headers['if-none-match'] == etag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      let body;
      if (COMPRESSED.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = await compressed(file, etag);
        headers['Content-Encoding'] = 'gzip';
      } else {
        body = await readFile(file);
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      sent += request.method == 'HEAD' ? 0 : body.length;
      response.end(request.method == 'HEAD' ? undefined : body);
    } catch (error) {
      const missing = error.code == 'ENOENT' || error.code == 'ENOTDIR';
      response.writeHead(missing ? 404 : 500, {'Content-Type': 'text/plain'});
      response.end(missing ? 'not found\n' : 'cannot read the file\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      done({server, url, sent: () => sent, resetSent: () => { sent = 0; }, warmed});
    });
  });
}

if (import.meta.url == pathToFileURL(process.argv[1] || '').href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  try {
    const {url} = await startServer(folder, Number(port || 0));
    console.log(`Rubblex is served at ${url} (Ctrl-C stops it)`);
  } catch (error) {
    console.error(`serve: cannot listen on 127.0.0.1:${port || 0}: ${error.message}`);
    process.exit(1);
  }
}
