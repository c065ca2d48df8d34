// The screenshot reader: every row filter a PNG writer may pick, and the region measures the
// tours judge pictures by.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { decodePng, difference, regionStats } from './pictures.mjs';

function chunk(type, body) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(body.length);
  // The reader skips the checksum; any four bytes stand in for it.
  return Buffer.concat([length, Buffer.from(type, 'latin1'), body, Buffer.alloc(4)]);
}

// Filters each row of pixels (rows of channel values) with the given filter type, as a writer
// would, so that decoding must undo exactly that filter.
function encodePng(rows, channels, filter) {
  const width = rows[0].length / channels;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(rows.length, 4);
  header[8] = 8;
  header[9] = channels === 4 ? 6 : 2;
  const lines = rows.map((row, y) => {
    const previous = y > 0 ? rows[y - 1] : row.map(() => 0);
    const out = [filter];
    for (let x = 0; x < row.length; x++) {
      const left = x >= channels ? row[x - channels] : 0;
      const up = previous[x];
      const upLeft = x >= channels ? previous[x - channels] : 0;
      const p = left + up - upLeft;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
      const paeth = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      const predictor = [0, left, up, (left + up) >> 1, paeth][filter];
      out.push((row[x] - predictor) & 0xff);
    }
    return Buffer.from(out);
  });
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(Buffer.concat(lines))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// Three rows of three pixels whose neighbours differ, so every predictor gives a different guess.
function gradient(channels) {
  return [0, 1, 2].map((y) =>
    [0, 1, 2].flatMap((x) => [x * 90 + y * 7, 250 - y * 60, (x * y * 53) % 256, 255 - x].slice(0, channels)),
  );
}

test('decodes every row filter in RGB and RGBA', () => {
  for (const channels of [3, 4]) {
    for (const filter of [0, 1, 2, 3, 4]) {
      const rows = gradient(channels);
      const image = decodePng(encodePng(rows, channels, filter));
      assert.deepEqual([image.width, image.height, image.channels], [3, 3, channels]);
      assert.deepEqual([...image.data], rows.flat(), `channels ${channels}, filter ${filter}`);
    }
  }
});

test('refuses what is not an 8-bit PNG', () => {
  assert.throws(() => decodePng(Buffer.from('GIF89a-not-a-png')), /not a PNG/);
  const sixteenBit = encodePng(gradient(3), 3, 0);
  sixteenBit[8 + 8 + 8] = 16;
  assert.throws(() => decodePng(sixteenBit), /unsupported/);
});

test('measures a region and the difference of two pictures', () => {
  // Left half black, right half white.
  const rows = [0, 1].map(() => [0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255]);
  const image = decodePng(encodePng(rows, 3, 0));
  const whole = regionStats(image);
  assert.deepEqual(whole.mean, [127.5, 127.5, 127.5]);
  assert.equal(whole.colours, 2);
  assert.ok(Math.abs(whole.spread - Math.sqrt(3) * 127.5) < 1e-9);
  const left = regionStats(image, { x: 0, y: 0, width: 2, height: 2 });
  assert.deepEqual([left.mean, left.spread, left.colours], [[0, 0, 0], 0, 1]);
  // A rectangle reaching out of the picture keeps to it.
  assert.deepEqual(regionStats(image, { x: 3, y: -5, width: 10, height: 10 }).mean, [255, 255, 255]);
  assert.equal(difference(image, image), 0);
  const inverted = decodePng(encodePng(rows.map((row) => row.map((v) => 255 - v)), 3, 0));
  assert.equal(difference(image, inverted), 255);
  const rightHalfBlack = decodePng(encodePng([0, 1].map(() => Array(12).fill(0)), 3, 0));
  assert.equal(difference(image, rightHalfBlack), 127.5);
  assert.equal(difference(image, rightHalfBlack, { x: 0, y: 0, width: 2, height: 2 }), 0);
  assert.equal(difference(image, rightHalfBlack, { x: 2, y: 1, width: 1, height: 1 }), 255);
});
