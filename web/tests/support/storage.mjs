// The page's localStorage as a test needs it: filled to the last character.

// Fills the origin's storage with junk under keys of its own until not one more character fits;
// gives the number of junk keys.
export function fillStorage(prefix) {
  let n = 0;
  for (let size = 1 << 20; size >= 1;) {
    try {
      localStorage.setItem(prefix + n, 'x'.repeat(size));
      ++n;
    } catch {
      size >>= 1;
    }
  }
  if (n === 0) return 0;
  // A new key costs its own length too: the last few characters go onto the last value.
  const last = prefix + (n - 1);
  let value = localStorage.getItem(last);
  for (let grow = 64; grow >= 1;) {
    try {
      localStorage.setItem(last, value + 'x'.repeat(grow));
      value += 'x'.repeat(grow);
    } catch {
      grow >>= 1;
    }
  }
  return n;
}
