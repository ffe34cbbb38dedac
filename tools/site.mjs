// The web build's folder of static files: compresses it ahead of time, and serves it.
//
//   node tools/site.mjs compress FOLDER
//   node tools/site.mjs serve FOLDER [--lan] [--port N]
//
// Any static host will do for the game. This one is for trying it out: it answers with FILE.br or FILE.gz
// where the browser takes them, and tells the browser to keep the packs, whose names change with them. Every
// other file carries a tag of its version, so that a browser asks whether it changed and is told no in a few
// bytes.

import { createReadStream } from 'node:fs';
import { readdir, stat, writeFile, readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};
// Worth compressing; the packs' pictures and sounds are compressed already, their documents are not.
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.svg', '.pack', '.index']);
// A compressed copy must save at least this much to be kept.
const LEAST_SAVING = 0.05;
const ENCODINGS = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

async function* filesBelow(folder) {
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) {
      yield* filesBelow(file);
    } else {
      yield file;
    }
  }
}

async function isNewer(file, than) {
  const [a, b] = await Promise.all([stat(file).catch(() => null), stat(than)]);
  return a !== null && a.mtimeMs >= b.mtimeMs;
}

async function compress(folder) {
  const compressors = {
    // A pack is mostly pictures and sounds, on which the slowest settings gain nothing but time.
    '.br': (bytes, isPack) =>
      brotliCompressSync(bytes, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: isPack ? 9 : 11,
          [constants.BROTLI_PARAM_LGWIN]: isPack ? constants.BROTLI_MAX_WINDOW_BITS : constants.BROTLI_DEFAULT_WINDOW,
          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
        },
      }),
    '.gz': (bytes) => gzipSync(bytes, { level: 9 }),
  };
  let before = 0;
  let after = 0;
  for await (const file of filesBelow(folder)) {
    if (!COMPRESSIBLE.has(path.extname(file))) {
      continue;
    }
    const bytes = await readFile(file);
    let smallest = bytes.length;
    for (const [, ending] of ENCODINGS) {
      const copy = file + ending;
      if (!(await isNewer(copy, file))) {
        const packed = compressors[ending](bytes, file.endsWith('.pack'));
        // An empty copy says that compressing does not pay, so that the next run need not try again.
        await writeFile(copy, packed.length < bytes.length * (1 - LEAST_SAVING) ? packed : Buffer.alloc(0));
      }
      const size = (await stat(copy)).size;
      smallest = size > 0 ? Math.min(smallest, size) : smallest;
    }
    before += bytes.length;
    after += smallest;
  }
  const mib = (bytes) => (bytes / 1024 / 1024).toFixed(2);
  console.log(`Compressed the site's ${mib(before)} MiB of text, code and packs to ${mib(after)} MiB`);
}

/** The file to send for a request, and how it is encoded. None when there is no such file. */
async function answerFor(folder, url, accepted) {
  let name = decodeURIComponent(new URL(url, 'http://site').pathname);
  name = name.endsWith('/') ? `${name}index.html` : name;
  const file = path.join(folder, path.normalize(name));
  if (!file.startsWith(folder + path.sep)) {
    return null;
  }
  const plain = await stat(file).catch(() => null);
  if (!plain?.isFile()) {
    return null;
  }
  for (const [encoding, ending] of ENCODINGS) {
    const packed = accepted.includes(encoding) && (await stat(file + ending).catch(() => null));
    if (packed?.size > 0 && packed.mtimeMs >= plain.mtimeMs) {
      return { file, sent: file + ending, size: packed.size, encoding, tag: tagOf(plain, encoding) };
    }
  }
  return { file, sent: file, size: plain.size, tag: tagOf(plain, 'identity') };
}

// Of the file itself, so that each of its encodings, which are sent as different bytes, has a tag of its own.
function tagOf(plain, encoding) {
  return `"${plain.size.toString(36)}-${Math.round(plain.mtimeMs).toString(36)}-${encoding}"`;
}

function isFresh(request, tag) {
  const tags = request.headers['if-none-match'];
  return tags !== undefined && tags.split(',').some((each) => each.trim().replace(/^W\//, '') === tag);
}

function cachingOf(file) {
  // A pack's name holds its hash. The icon is asked for twice a visit, by the tab and by the cover, and is
  // seldom changed: a day late does no harm. The catalogue, the page and the program are asked after every
  // time, and their tags answer that they have not changed.
  if (file.endsWith('.pack')) {
    return 'public, max-age=31536000, immutable';
  }
  return file.endsWith('.svg') ? 'public, max-age=86400' : 'no-cache';
}

export function serveSite(folder, { host = '127.0.0.1', port = 0 } = {}) {
  folder = path.resolve(folder);
  const server = createServer(async (request, response) => {
    const answer = await answerFor(folder, request.url, request.headers['accept-encoding'] ?? '').catch(() => null);
    if (!answer || !['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(answer ? 405 : 404, { 'Content-Type': 'text/plain' }).end('Not here\n');
      return;
    }
    const caching = { 'Cache-Control': cachingOf(answer.file), ETag: answer.tag, Vary: 'Accept-Encoding' };
    if (isFresh(request, answer.tag)) {
      response.writeHead(304, caching).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(answer.file)] ?? 'application/octet-stream',
      'Content-Length': answer.size,
      ...caching,
      ...(answer.encoding && { 'Content-Encoding': answer.encoding }),
    });
    if (request.method === 'HEAD') {
      response.end();
    } else {
      createReadStream(answer.sent).pipe(response);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function localNetworkAddresses() {
  return Object.values(networkInterfaces())
    .flat()
    .filter((address) => address.family === 'IPv4' && !address.internal)
    .map((address) => address.address);
}

async function main([command, folder, ...options]) {
  if (command === 'compress' && folder) {
    await compress(folder);
  } else if (command === 'serve' && folder) {
    const lan = options.includes('--lan');
    const portAt = options.indexOf('--port');
    const port = portAt >= 0 ? Number(options[portAt + 1]) : 8080;
    const server = await serveSite(folder, { host: lan ? '0.0.0.0' : '127.0.0.1', port });
    const { port: bound } = server.address();
    console.log(`Wenla is at http://127.0.0.1:${bound}/`);
    if (lan) {
      for (const address of localNetworkAddresses()) {
        console.log(`and, on this network, at http://${address}:${bound}/`);
      }
    }
    console.log('Ctrl+C stops it.');
  } else {
    console.error('Usage: node tools/site.mjs compress FOLDER | serve FOLDER [--lan] [--port N]');
    process.exitCode = 2;
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  await main(process.argv.slice(2));
}
