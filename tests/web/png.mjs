// Reads 8-bit RGB and RGBA PNG files (what the game and Chromium write) into pixels, and their
// mean colour, for comparing pictures without another package.
import {readFileSync} from 'node:fs';
import {inflateSync} from 'node:zlib';

export function readPng(path) {
  const file = readFileSync(path);
  if (file.readUInt32BE(0) != 0x89504e47) throw new Error(`${path}: not a PNG file`);
  let width = 0, height = 0, channels = 0;
  const chunks = [];
  for (let at = 8; at < file.length;) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type == 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = {2: 3, 6: 4}[colour];
      if (depth != 8 || !channels || interlace)
        throw new Error(`${path}: only 8-bit RGB or RGBA PNGs without interlacing are read`);
    } else if (type == 'IDAT') {
      chunks.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0, b = up[i], c = i >= channels ? up[i - channels] : 0;
      let v = line[i];
      if (filter == 1) v += a;
      else if (filter == 2) v += b;
      else if (filter == 3) v += (a + b) >> 1;
      else if (filter == 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 255;
    }
  }
  return {width, height, channels, pixels};
}

// The mean red, green and blue of a picture (0-255).
export function meanColour({width, height, channels, pixels}) {
  const sum = [0, 0, 0];
  for (let i = 0; i < width * height; ++i)
    for (let k = 0; k < 3; ++k) sum[k] += pixels[i * channels + k];
  return sum.map((s) => s / (width * height));
}
