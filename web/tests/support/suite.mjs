// What every suite starts from: the build served on a free port and one page of a fresh chromium.
import { launchChromium } from './browser.mjs';
import { BUILD_DIR } from './game.mjs';
import { serve } from './server.mjs';

// `contextOptions` are Playwright's (viewport, touch, pixel ratio); `close` ends the browser and the server.
export async function openSuite(contextOptions) {
  const server = await serve(BUILD_DIR);
  const browser = await launchChromium();
  const page = await (await browser.newContext(contextOptions)).newPage();
  const close = async () => {
    await browser.close();
    await server.close();
  };
  return { server, page, close };
}
