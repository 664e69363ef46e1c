// What the phone downloads, part by part: each file of the page raw, gzipped and in Brotli (as the
// server sends it), and the wasm split into its sections, so a change in size can be traced to the
// code, the data or the script.
//   node bench/page-size.mjs [build/web]

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

// The whole page in Brotli, every file the first visit fetches.
export const pageBrotliTarget = 0.6 * 1024 * 1024;

export function gzipSize(body) {
  return zlib.gzipSync(body, { level: 9 }).length;
}

export function brotliSize(body) {
  return zlib.brotliCompressSync(body, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  }).length;
}

const sectionNames = [
  'custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start', 'element',
  'code', 'data', 'data count', 'tag',
];

function readLeb(bytes, offset) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[offset++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) {
      return { value, offset };
    }
  }
}

// The sections of a wasm module with their sizes; custom sections are named by their own name.
export function wasmSections(bytes) {
  if (bytes.length < 8 || bytes.readUInt32LE(0) !== 0x6d736100) {
    throw new Error('not a wasm module');
  }
  const sections = [];
  let offset = 8;
  while (offset < bytes.length) {
    const id = bytes[offset];
    const size = readLeb(bytes, offset + 1);
    const body = bytes.subarray(size.offset, size.offset + size.value);
    let name = sectionNames[id] ?? `section ${id}`;
    if (id === 0) {
      const length = readLeb(body, 0);
      name = `custom "${body.subarray(length.offset, length.offset + length.value).toString()}"`;
    }
    sections.push({ name, bytes: size.value, brotli: brotliSize(body) });
    offset = size.offset + size.value;
  }
  return sections;
}

// The files a first visit downloads: the page, what its loader fetches and what the offline worker
// keeps (cmake/WebFinish.cmake lists them), not the test programs that share the build folder nor
// the precompressed copies.
const pageFileNames = [
  'index.html', 'index.js', 'index.wasm', 'index.data', 'sw.js', 'manifest.webmanifest', 'icon.svg',
  'icon-192.png', 'icon-512.png', 'apple-touch-icon.png',
];

export function pageFiles(dir) {
  return pageFileNames.filter((name) => fs.existsSync(path.join(dir, name)));
}

export function pageSizeReport(dir) {
  const files = pageFiles(dir).map((name) => {
    const body = fs.readFileSync(path.join(dir, name));
    return { name, raw: body.length, gzip: gzipSize(body), brotli: brotliSize(body) };
  });
  const total = files.reduce(
    (sum, f) => ({ raw: sum.raw + f.raw, gzip: sum.gzip + f.gzip, brotli: sum.brotli + f.brotli }),
    { raw: 0, gzip: 0, brotli: 0 },
  );
  const wasm = path.join(dir, 'index.wasm');
  const sections = fs.existsSync(wasm) ? wasmSections(fs.readFileSync(wasm)) : [];
  return { files, total, sections };
}

export function pageSizeMarkdown(report) {
  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
  const mark = (ok) => (ok ? 'met' : 'MISSED');
  const target = `target ${kb(pageBrotliTarget)}: ${mark(report.total.brotli <= pageBrotliTarget)}`;
  return [
    '',
    '## What the page downloads',
    '',
    '| file | raw | gzip | Brotli |',
    '|---|---|---|---|',
    ...report.files.map((f) => `| ${f.name} | ${kb(f.raw)} | ${kb(f.gzip)} | ${kb(f.brotli)} |`),
    `| **the page** | ${kb(report.total.raw)} | ${kb(report.total.gzip)} | ${kb(report.total.brotli)} (${target}) |`,
    '',
    '| index.wasm section | raw | Brotli on its own |',
    '|---|---|---|',
    ...report.sections.map((s) => `| ${s.name} | ${kb(s.bytes)} | ${kb(s.brotli)} |`),
    '',
  ].join('\n');
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const dir = path.resolve(process.argv[2] ?? path.join('build', 'web'));
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.log(`page size skipped: no web build in ${dir} (make web)`);
  } else {
    console.log(pageSizeMarkdown(pageSizeReport(dir)));
  }
}
