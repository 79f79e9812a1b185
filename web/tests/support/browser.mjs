// Debian's chromium under Playwright, with software WebGL and nothing that reaches the network.
import { accessSync, constants } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

export const CHROMIUM_ARGS = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

function executable(file) {
  try {
    accessSync(file, constants.X_OK);
    return true;
  } catch {
    return false;
  }
}

export function findChromium(env = process.env) {
  if (env.CHROMIUM) return env.CHROMIUM;
  for (const dir of (env.PATH ?? '').split(path.delimiter).filter(Boolean))
    for (const name of ['chromium', 'chromium-browser'])
      if (executable(path.join(dir, name))) return path.join(dir, name);
  throw new Error('chromium not found: install it (apt-get install chromium) or set CHROMIUM=/path/to/chromium');
}

export function launchChromium() {
  return chromium.launch({
    executablePath: findChromium(),
    args: CHROMIUM_ARGS,
    // Root cannot run chromium's sandbox; everyone else keeps it.
    chromiumSandbox: process.getuid?.() !== 0,
    timeout: 120_000,
  });
}
