// What every suite starts from: the build served on a free port and one page of a fresh chromium.
import { after, before } from 'node:test';

import { launchChromium } from './browser.mjs';
import { BUILD_DIR, Fingers } from './game.mjs';
import { serve } from './server.mjs';
import { steps } from './steps.mjs';

export const DESKTOP = { viewport: { width: 1280, height: 720 } };
// A phone's touch screen, three pixels to the point.
export const phone = (viewport) => ({ viewport, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
export const UPRIGHT_PHONE = phone({ width: 390, height: 844 });

// `contextOptions` are Playwright's (viewport, touch, pixel ratio); `root` the folder served;
// `serving` the server's options (see serve); `fingers` touch the page where it takes touch;
// `close` ends the browser and the server.
export async function openSuite(contextOptions, root = BUILD_DIR, serving = {}) {
  const server = await serve(root, serving);
  const browser = await launchChromium();
  const page = await (await browser.newContext(contextOptions)).newPage();
  const fingers = contextOptions.hasTouch ? await Fingers.on(page) : null;
  const close = async () => {
    await browser.close();
    await server.close();
  };
  return { server, page, fingers, close };
}

// Inside a describe: opens the suite before its steps, hands it to `opened`, and closes it after;
// gives the describe's step function.
export function session(contextOptions, opened) {
  let close;
  before(async () => {
    const suite = await openSuite(contextOptions);
    close = suite.close;
    opened(suite);
  });
  after(() => close?.());
  return steps();
}
