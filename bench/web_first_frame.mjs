// Load → first frame of the browser build in headless Chromium: five loads, each in a fresh
// profile (nothing cached), from a server on 127.0.0.1; prints min, median and max in ms.
// Usage: node --experimental-websocket bench/web_first_frame.mjs [BUILD_WEB_DIR] [ADDRESS_WORDS]
import { Browser } from '../tests/web/Browser.mjs';
import { serve } from '../tests/web/StaticServer.mjs';

const [folder = 'build-web', words = ''] = process.argv.slice(2);
const { url, server } = await serve(folder);
const times = [];
for (let i = 0; i < 5; ++i) {
  const browser = await Browser.launch({ width: 600, height: 900 });
  await browser.open(`${url}/moodcut.html?${words}`);
  times.push(await browser.waitFor('Module.moodcutFirstFrame', 60000, 'the first frame'));
  await browser.close();
}
server.close();
times.sort((a, b) => a - b);
const ms = times.map((t) => Math.round(t));
console.log(`load to first frame, ms: min ${ms[0]}, median ${ms[2]}, max ${ms[4]} (${ms.join(', ')})`);
