// A PNG read into memory (8-bit RGB or RGBA, not interlaced: what Chromium's screenshots and
// the game's own are), with node's zlib only.
import { inflateSync } from 'node:zlib';

export class Png {
  constructor(buffer) {
    if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
    const chunks = [];
    let header = null;
    for (let at = 8; at < buffer.length;) {
      const length = buffer.readUInt32BE(at);
      const type = buffer.toString('latin1', at + 4, at + 8);
      const data = buffer.subarray(at + 8, at + 8 + length);
      if (type === 'IHDR') header = data;
      if (type === 'IDAT') chunks.push(data);
      at += 12 + length;
    }
    this.width = header.readUInt32BE(0);
    this.height = header.readUInt32BE(4);
    const depth = header[8], colour = header[9], interlace = header[12];
    if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace !== 0)
      throw new Error(`unsupported PNG (depth ${depth}, colour type ${colour}, interlace ${interlace})`);
    this._channels = colour === 6 ? 4 : 3;
    this._pixels = unfilter(inflateSync(Buffer.concat(chunks)), this.width, this.height, this._channels);
  }

  // [r, g, b] of a pixel.
  at(x, y) {
    const i = (y * this.width + x) * this._channels;
    return [this._pixels[i], this._pixels[i + 1], this._pixels[i + 2]];
  }
}

export function distance(a, b) { return Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]); }

function unfilter(data, width, height, channels) {
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    const row = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? out[y * stride + x - channels] : 0;
      const up = y > 0 ? out[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? out[(y - 1) * stride + x - channels] : 0;
      let value = row[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      out[y * stride + x] = value & 0xff;
    }
  }
  return out;
}
