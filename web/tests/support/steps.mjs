// The steps of one session run in order on one page; once a step fails the rest are skipped, so
// the first failure is the one reported.
import { it } from 'node:test';

export function steps() {
  let failed = null;
  return (name, fn) =>
    it(name, async (t) => {
      if (failed) {
        t.skip(`"${failed}" failed`);
        return;
      }
      try {
        await fn(t);
      } catch (e) {
        failed = name;
        throw e;
      }
    });
}
