// Starts Debian's own Chromium or Firefox under puppeteer-core; nothing is
// downloaded. Each Chromium gets a fresh profile, so no state leaks between
// runs, unless a test names a profile folder of its own to launch with again.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const kBrowsers = {
  chromium: '/usr/bin/chromium',
  firefox: '/usr/bin/firefox-esr',
};

const asRoot = process.getuid?.() === 0;

export async function launch(name, { profile: kept } = {}) {
  if (name === 'chromium') {
    const profile = kept ?? mkdtempSync(join(tmpdir(), 'kvg-chromium-'));
    const browser = await puppeteer.launch({
      browser: 'chrome',
      executablePath: kBrowsers.chromium,
      headless: true,
      args: [
        ...(asRoot ? ['--no-sandbox'] : []),
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-quic',
        `--user-data-dir=${profile}`,
        // The page's fonts and sizes as drawn at 1x unless a test asks for 2x.
        '--force-device-scale-factor=1',
        '--font-render-hinting=none',
      ],
    });
    // The browser may still be writing its profile as it goes.
    browser.once('disconnected', () => {
      if (kept) return;
      try {
        rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 50 });
      } catch {}
    });
    return browser;
  }
  return puppeteer.launch({ browser: 'firefox', executablePath: kBrowsers.firefox, headless: true, userDataDir: kept });
}
