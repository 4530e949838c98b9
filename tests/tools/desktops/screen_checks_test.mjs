// The browser's half of screen_checks_test.py: reads the shots it lists on
// standard input ({ name, path, width, height }, raw RGB) and prints each one's
// verdicts as JSON, under the names the Python half gives its checks.
import { readFileSync } from 'node:fs';
import { Shot, headCell, isTitle, showsLevelBanner, showsPauseBanner } from '../../web/screen.mjs';

const CHECKS = {
  title: isTitle, head: headCell, level_banner: showsLevelBanner, pause_banner: showsPauseBanner,
};

const verdicts = {};
for (const { name, path, width, height } of JSON.parse(readFileSync(0, 'utf8'))) {
  const shot = new Shot(readFileSync(path), width, height);
  verdicts[name] = Object.fromEntries(
    Object.entries(CHECKS).map(([check, verdict]) => [check, verdict(shot)]));
}
process.stdout.write(JSON.stringify(verdicts));
