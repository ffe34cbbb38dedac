// Plays the finger commands of a play script (docs/drive.md) on the phone, through real touches, with the game
// probe's finder to learn where each object is. Clocks here are the browser's own, slower than the drive
// host's, so each wait for a condition is given more patience.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const PATIENCE_FACTOR = 4;
const DEFAULT_PATIENCE_SECONDS = 60;
// Touch events a second, for moves and rubs.
const MOVES_PER_SECOND = 30;
const TAP_EVERY_MILLISECONDS = 200;
const FRAME_MILLISECONDS = 100;

// Splits a line into words as a shell would, with single and double quotes.
function wordsOf(line) {
  const words = [];
  for (const match of line.matchAll(/"([^"]*)"|'([^']*)'|(\S+)/g)) {
    words.push(match[1] ?? match[2] ?? match[3]);
  }
  return words;
}

function compare(found, operator, wanted) {
  const number = Number(wanted);
  const measure = Array.isArray(found) ? found.length : found;
  switch (operator) {
    case '<':
      return measure < number;
    case '<=':
      return measure <= number;
    case '>':
      return measure > number;
    case '>=':
      return measure >= number;
    case 'has':
      return Array.isArray(found) ? found.map(String).includes(wanted) : String(found).includes(wanted);
    default:
      return String(found) === wanted || (found === null && wanted === 'null');
  }
}

export class Script {
  #tip = null; // What `aim` brings to the goal in place of the finger.
  #finger = null; // [x, y] in fractions while held.
  #lastReach = [0, 0];
  #rubbed = null; // The area rubbed last.

  constructor(phone) {
    this.phone = phone;
  }

  async #ask(method, ...words) {
    const answer = JSON.parse(await this.phone.page.evaluate(([m, w]) => finder[m](...w), [method, words]));
    if ('error' in answer) {
      throw new Error(answer.error);
    }
    return answer.value;
  }

  async #holds(words) {
    const negated = words[0] === 'not';
    const [kind, ...rest] = negated ? words.slice(1) : words;
    const outcome = await this.#test(kind, rest).catch(() => false);
    return outcome !== negated;
  }

  async #test(kind, words) {
    switch (kind) {
      case 'scene':
        return this.#ask('scene', words[0]);
      case 'visible':
        return this.#ask('visible', words[0]);
      case 'field': {
        const [target, field, ...wanted] = words;
        return compare(await this.#ask('field', target, field), ...(wanted.length > 1 ? wanted : ['=', wanted[0]]));
      }
      case 'text': {
        const [target, ...wanted] = words;
        return compare(await this.#ask('text', target), ...(wanted.length > 1 ? wanted : ['=', wanted[0]]));
      }
      case 'setting': {
        const [key, ...wanted] = words;
        return compare(await this.#ask('setting', key), ...(wanted.length > 1 ? wanted : ['=', wanted[0]]));
      }
      default:
        throw new Error(`the browser plays no '${kind}' condition`);
    }
  }

  /** Splits off a closing "within SECONDS". */
  static #patience(words) {
    const at = words.indexOf('within');
    const seconds = at >= 0 ? Number(words[at + 1]) : DEFAULT_PATIENCE_SECONDS;
    return [at >= 0 ? words.slice(0, at) : words, seconds * PATIENCE_FACTOR * 1000];
  }

  async #until(condition, milliseconds, step = () => sleep(50)) {
    for (const deadline = Date.now() + milliseconds; !(await this.#holds(condition)); ) {
      if (Date.now() > deadline) {
        throw new Error(`after ${milliseconds / 1000} s, not ${condition.join(' ')}`);
      }
      await step();
    }
  }

  async #touch(type, place) {
    this.#finger = type === 'touchEnd' ? null : place;
    await this.phone.touch(type, place ? [place] : []);
    if (type !== 'touchMove') {
      await sleep(FRAME_MILLISECONDS); // Lets the game see it before whatever comes next.
    }
  }

  async #reach() {
    if (!this.#tip || !this.#finger) {
      return [0, 0];
    }
    // A tool that has just done its work may leave the hand: then it reaches as far as it did.
    const tip = await this.#ask('middle', this.#tip).catch(() => null);
    if (tip) {
      this.#lastReach = [tip[0] - this.#finger[0], tip[1] - this.#finger[1]];
    }
    return this.#lastReach;
  }

  async #fingerTo(place) {
    const clamp = (value) => Math.min(1, Math.max(0, value));
    await this.#touch('touchMove', place.map(clamp));
    await sleep(1000 / MOVES_PER_SECOND);
  }

  /** Brings the finger, or the tip that it aims with, to `goal`. */
  async #moveTo(goal) {
    const [dx, dy] = await this.#reach();
    await this.#fingerTo([goal[0] - dx, goal[1] - dy]);
  }

  async #move(target, seconds) {
    for (let left = Math.max(1, Math.round(seconds * MOVES_PER_SECOND)); left > 0; --left) {
      // It may go away through this very drag: then the finger stops where it was going.
      const goal = await this.#ask('middle', target).catch(() => null);
      if (!goal) {
        return;
      }
      const [dx, dy] = await this.#reach();
      const [x, y] = this.#finger;
      await this.#fingerTo([x + (goal[0] - dx - x) / left, y + (goal[1] - dy - y) / left]);
    }
  }

  // A zigzag over the target's area, top to bottom, as the drive host's rub does.
  async #rubOnce(target, pass) {
    // What is rubbed away may go a while before the condition holds: then its last place is rubbed.
    this.#rubbed = (await this.#ask('area', target).catch(() => null)) ?? this.#rubbed;
    assert(this.#rubbed, `there is no ${target} to rub`);
    const [[left, top], [right, bottom]] = this.#rubbed;
    const rows = 5;
    for (let row = 0; row <= rows; ++row) {
      const y = top + ((bottom - top) * (row + (pass % 2) * 0.5)) / (rows + 1);
      for (const x of row % 2 ? [right, left] : [left, right]) {
        await this.#moveTo([x, y]);
        await this.#moveTo([(left + right) / 2, y]);
      }
    }
  }

  // Of what the drive host's device can be told, the browser can be told only whether it is online.
  async #device(settings) {
    for (const setting of settings) {
      const [key, value] = setting.split('=');
      assert(key === 'online' && ['true', 'false'].includes(value), `the browser's device has no '${setting}'`);
      await this.phone.page.context().setOffline(value === 'false');
    }
  }

  async run(line) {
    const words = wordsOf(line.replace(/(^|\s)#.*$/, ''));
    if (words.length === 0) {
      return;
    }
    const [command, ...rest] = words;
    const untilAt = rest.indexOf('until');
    const [target] = rest;
    switch (command) {
      case 'wait':
        return sleep(Number(rest[0]) * 1000);
      case 'until': {
        const [condition, milliseconds] = Script.#patience(rest);
        return this.#until(condition, milliseconds);
      }
      case 'expect':
        return assert(await this.#holds(rest), `not ${rest.join(' ')}`);
      case 'tap': {
        const tap = async () => {
          const place = await this.#ask('pressPoint', target).catch(() => null);
          if (place) {
            await this.phone.tap(place);
          }
        };
        if (untilAt < 0) {
          const place = await this.#ask('pressPoint', target);
          return this.phone.tap(place);
        }
        const [condition, milliseconds] = Script.#patience(rest.slice(untilAt + 1));
        return this.#until(condition, milliseconds, async () => {
          await tap();
          await sleep(TAP_EVERY_MILLISECONDS);
        });
      }
      case 'down':
        this.#tip = null;
        return this.#touch('touchStart', await this.#ask('pressPoint', target));
      case 'aim':
        // The tool may take a frame or two to come into the hand.
        for (const deadline = Date.now() + 5000; !(await this.#ask('middle', target).catch(() => null)); ) {
          assert(Date.now() < deadline, `nothing to aim with: ${target}`);
          await sleep(FRAME_MILLISECONDS);
        }
        this.#tip = target;
        this.#lastReach = [0, 0];
        return;
      case 'move':
        return this.#move(target, Number(rest[1] ?? 0.25));
      case 'up':
        this.#tip = null;
        return this.#touch('touchEnd', null);
      case 'rub': {
        this.#rubbed = null;
        if (untilAt < 0) {
          return this.#rubOnce(target, 0);
        }
        const [condition, milliseconds] = Script.#patience(rest.slice(untilAt + 1));
        let pass = 0;
        return this.#until(condition, milliseconds, () => this.#rubOnce(target, pass++));
      }
      case 'device':
        return this.#device(rest);
      case 'shot':
        return;
      default:
        throw new Error(`the browser plays no '${command}'`);
    }
  }

  /** Plays a script file, and those that it includes. */
  async play(file) {
    const lines = readFileSync(file, 'utf8').split('\n');
    for (const [index, line] of lines.entries()) {
      const include = line.match(/^include\s+(\S+)/);
      if (process.env.WENLA_SCRIPT_TRACE) {
        console.error(`${path.basename(file)}:${index + 1}: ${line}`);
      }
      try {
        if (include) {
          await this.play(path.join(path.dirname(file), include[1]));
        } else {
          await this.run(line);
        }
      } catch (error) {
        if (!error.message.startsWith(`${path.basename(file)}:`)) {
          error.message = `${path.basename(file)}:${index + 1}: ${line.trim()}: ${error.message}`;
        }
        throw error;
      }
    }
  }
}
