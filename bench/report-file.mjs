// The browser benches print their tables and add them to the native bench's report, when there is
// one (make bench writes it first).

import fs from 'node:fs';
import path from 'node:path';

import { repoRoot } from '../tests/browser/harness.mjs';

export function publish(text) {
  console.log(text);
  const report = path.join(repoRoot, 'build', 'bench-report.md');
  if (fs.existsSync(report)) {
    fs.appendFileSync(report, text);
    console.log(`appended to ${report}`);
  }
}
