// What every browser test and the browser benchmark share: the web build served from 127.0.0.1,
// headless Chromium with a phone-sized touch context, and the native build for comparisons.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

export function webBuildDir() {
  return path.resolve(process.env.JR_WEB_BUILD ?? path.join(repoRoot, 'build', 'web'));
}

export function nativeGame() {
  return path.resolve(process.env.JR_NATIVE_GAME ?? path.join(repoRoot, 'build', 'default', 'juggle-runner'));
}

// Chromium from a setting or the PATH: users' browsers are not always where Debian puts its own.
export function findChromium() {
  const setting = process.env.JR_CHROMIUM;
  if (setting) {
    if (!fs.existsSync(setting)) {
      throw new Error(`JR_CHROMIUM=${setting}: no such file`);
    }
    return setting;
  }
  const names = ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable'];
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    for (const name of names) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not here
      }
    }
  }
  throw new Error('no Chromium on PATH (run scripts/setup web, or set JR_CHROMIUM)');
}

// A closed network: without these Chromium keeps trying to reach its own services.
export const chromiumFlags = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function launchBrowser() {
  const asRoot = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: chromiumFlags,
    // Chromium refuses to start as root with its sandbox on; everyone else keeps it.
    chromiumSandbox: !asRoot,
  });
}

// A browser with a profile of its own in `dir`, opened as one context with `device`: what an
// installed app needs (the contexts of launchBrowser are private windows, which cannot install).
export async function launchProfile(dir, device) {
  return chromium.launchPersistentContext(dir, {
    executablePath: findChromium(),
    headless: true,
    args: chromiumFlags,
    chromiumSandbox: process.getuid?.() !== 0,
    ...device,
  });
}

// A phone in portrait: what the game is made for.
export const phone = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  hasTouch: true,
  isMobile: true,
};

// The same phone drawing one pixel per CSS pixel. Chromium's software WebGL pays for every pixel,
// so tests that play whole levels but look at no pixels use it to run at a playable rate.
export const phoneAtOnePixel = { ...phone, deviceScaleFactor: 1 };

// The web build on 127.0.0.1, sent compressed where the build wrote compressed copies, as
// `make web-serve` sends it.
export { serveDirectory } from '../../scripts/web-server.mjs';

// Runs the native build headless and returns its --summary JSON.
export function nativeSummary(args) {
  const game = nativeGame();
  if (!fs.existsSync(game)) {
    throw new Error(`${game} is missing: build the desktop game first (make build)`);
  }
  const run = spawnSync(game, ['--headless', '--summary', ...args], {
    encoding: 'utf8',
    env: { ...process.env, ALSOFT_DRIVERS: 'null', SDL_AUDIODRIVER: 'dummy' },
    timeout: 120_000,
  });
  if (run.status !== 0) {
    throw new Error(`${game} ${args.join(' ')} exited ${run.status}: ${run.stderr}`);
  }
  const lines = run.stdout.trim().split('\n');
  return JSON.parse(lines[lines.length - 1]);
}

// Renders the native build's frame `frame` to a PNG and returns its bytes.
export function nativeScreenshot(args, frame, file) {
  const game = nativeGame();
  const run = spawnSync(game, ['--screenshot', file, '--at-frame', String(frame), ...args], {
    encoding: 'utf8',
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', ALSOFT_DRIVERS: 'null', SDL_AUDIODRIVER: 'dummy' },
    timeout: 120_000,
  });
  if (run.status !== 0) {
    throw new Error(`${game} screenshot exited ${run.status}: ${run.stderr}`);
  }
  return fs.readFileSync(file);
}
