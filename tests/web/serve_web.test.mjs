// The web build's static server: the isolation headers on every answer, the MIME types the
// browser checks, and no way out of the served folder.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { startServer } from './server.mjs';

let root;
let server;

before(async () => {
  const base = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-web-'));
  root = path.join(base, 'site');
  fs.mkdirSync(path.join(root, 'assets'), { recursive: true });
  fs.writeFileSync(path.join(root, 'voxisle.html'), '<!doctype html>page');
  fs.writeFileSync(path.join(root, 'voxisle.js'), 'js');
  fs.writeFileSync(path.join(root, 'voxisle.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  fs.writeFileSync(path.join(root, 'assets', 'voxisle.data'), 'data');
  fs.writeFileSync(path.join(base, 'secret.txt'), 'outside');
  fs.symlinkSync(path.join(base, 'secret.txt'), path.join(root, 'link-out.txt'));
  server = await startServer(root);
});

after(() => server.stop());

// A raw request: the path goes out exactly as written, unlike fetch, which would normalise "..".
function get(rawPath, method = 'GET') {
  return new Promise((resolve, reject) => {
    const request = http.request(
      { host: server.host, port: server.port, path: rawPath, method },
      (response) => {
        let body = '';
        response.on('data', (chunk) => (body += chunk));
        response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
      },
    );
    request.on('error', reject);
    request.end();
  });
}

test('serves the files with their types and the isolation headers', async () => {
  const cases = [
    ['/', 200, 'text/html; charset=utf-8', '<!doctype html>page'],
    ['/voxisle.html?seed=4', 200, 'text/html; charset=utf-8', '<!doctype html>page'],
    ['/voxisle.js', 200, 'text/javascript; charset=utf-8', 'js'],
    ['/voxisle.wasm', 200, 'application/wasm', '\0asm'],
    ['/assets/voxisle.data', 200, 'application/octet-stream', 'data'],
    ['/assets/', 404, 'text/plain', 'not found\n'],
    ['/missing.js', 404, 'text/plain', 'not found\n'],
  ];
  for (const [urlPath, status, type, body] of cases) {
    const response = await get(urlPath);
    assert.equal(response.status, status, urlPath);
    assert.equal(response.headers['content-type'], type, urlPath);
    assert.equal(response.body, body, urlPath);
    assert.equal(response.headers['cross-origin-opener-policy'], 'same-origin', urlPath);
    assert.equal(response.headers['cross-origin-embedder-policy'], 'require-corp', urlPath);
  }
});

test('refuses every way out of the root', async () => {
  const escapes = [
    '/../secret.txt',
    '/assets/../../secret.txt',
    '/%2e%2e/secret.txt',
    '/assets/%2E%2E/%2e%2e/secret.txt',
    '/..%2fsecret.txt',
    '/..%5csecret.txt',
    '/voxisle.html%00.js',
    '/%E0%A4%A',
    '/link-out.txt',
  ];
  for (const urlPath of escapes) {
    const response = await get(urlPath);
    assert.equal(response.status, 403, urlPath);
    assert.doesNotMatch(response.body, /outside/, urlPath);
  }
});

test('answers HEAD without a body and refuses writes', async () => {
  const head = await get('/voxisle.wasm', 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.headers['content-length'], '4');
  assert.equal(head.body, '');
  const post = await get('/voxisle.html', 'POST');
  assert.equal(post.status, 405);
  assert.equal(post.headers.allow, 'GET, HEAD');
});
