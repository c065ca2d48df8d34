// Reads the browser's screenshots (8-bit PNGs, as chromium writes them) and measures regions of
// them, so that a tour can tell a drawn world from a blank or a one-colour page.
import zlib from 'node:zlib';

const CHANNELS = { 0: 1, 2: 3, 4: 2, 6: 4 };

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// { width, height, channels, data } with the rows unfiltered; refuses what chromium never writes
// (palettes, 16-bit samples, interlacing).
export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8;
  let header;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = {
        width: body.readUInt32BE(0),
        height: body.readUInt32BE(4),
        depth: body[8],
        colour: body[9],
        interlace: body[12],
      };
    } else if (type === 'IDAT') {
      idat.push(body);
    } else if (type === 'IEND') {
      break;
    }
    offset += 12 + length;
  }
  const channels = header && CHANNELS[header.colour];
  if (!channels || header.depth !== 8 || header.interlace !== 0) {
    throw new Error('unsupported PNG layout');
  }
  const { width, height } = header;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; x++) {
      const left = x >= channels ? data[out + x - channels] : 0;
      const up = y > 0 ? data[out - stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? data[out - stride + x - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      data[out + x] = (line[x] + predictor) & 0xff;
    }
  }
  return { width, height, channels, data };
}

// The colour statistics of a rectangle (in the picture's pixels, clamped to it): the mean colour,
// the spread (the root mean square distance from that mean) and the number of distinct colours
// once each channel is rounded to 16 levels.
export function regionStats(image, rect) {
  const { x0, y0, x1, y1 } = bounds(image, rect);
  const sum = [0, 0, 0];
  const squares = [0, 0, 0];
  const colours = new Set();
  let count = 0;
  for (let row = y0; row < y1; row++) {
    for (let column = x0; column < x1; column++) {
      const at = (row * image.width + column) * image.channels;
      const rgb = image.channels >= 3 ? [0, 1, 2].map((c) => image.data[at + c]) : [0, 0, 0].map(() => image.data[at]);
      for (let c = 0; c < 3; c++) {
        sum[c] += rgb[c];
        squares[c] += rgb[c] * rgb[c];
      }
      colours.add((rgb[0] >> 4) * 256 + (rgb[1] >> 4) * 16 + (rgb[2] >> 4));
      count++;
    }
  }
  if (count === 0) return { mean: [0, 0, 0], spread: 0, colours: 0 };
  const mean = sum.map((s) => s / count);
  const variance = squares.reduce((total, s, c) => total + s / count - mean[c] * mean[c], 0);
  return { mean, spread: Math.sqrt(Math.max(0, variance)), colours: colours.size };
}

// The clamped bounds of a rectangle in a picture.
function bounds(image, { x = 0, y = 0, width = image.width, height = image.height } = {}) {
  return {
    x0: Math.max(0, Math.floor(x)),
    y0: Math.max(0, Math.floor(y)),
    x1: Math.min(image.width, Math.floor(x + width)),
    y1: Math.min(image.height, Math.floor(y + height)),
  };
}

// The mean absolute difference per colour channel between two pictures of the same size, 0 to
// 255, over the rectangle (the whole picture by default).
export function difference(a, b, rect) {
  if (a.width !== b.width || a.height !== b.height || a.channels !== b.channels) {
    throw new Error('pictures of different sizes');
  }
  const { x0, y0, x1, y1 } = bounds(a, rect);
  const channels = Math.min(3, a.channels);
  let total = 0;
  for (let row = y0; row < y1; row++) {
    for (let column = x0; column < x1; column++) {
      const at = (row * a.width + column) * a.channels;
      for (let c = 0; c < channels; c++) total += Math.abs(a.data[at + c] - b.data[at + c]);
    }
  }
  const count = (x1 - x0) * (y1 - y0) * channels;
  return count > 0 ? total / count : 0;
}
