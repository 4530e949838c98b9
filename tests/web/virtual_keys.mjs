// The game's virtual-key codes by name (VK.CONTROL, VK.DIGIT_1), read from the C++ header
// that names them, platform/virtual_keys.h, so that each code is written once.
import { readFileSync } from 'node:fs';

const HEADER = new URL('../../platform/virtual_keys.h', import.meta.url);
const CODE_LINE = /^inline constexpr int ([A-Z0-9_]+) = (\d+);/gm;

const lines = readFileSync(HEADER, 'utf8').matchAll(CODE_LINE);
export const VK = Object.freeze(Object.fromEntries(
  [...lines].map(([, name, code]) => [name, Number(code)])));
