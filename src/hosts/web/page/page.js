// The script's half of the web host: starts the game, and does what its C++ half asks of the browser.
//
// A page that hosts the game may set, before this runs,
//     window.wenlaOptions = { device: { store: '...', 'content-url': 'https://...' } };
// The packs come from 'content' beside the page unless told; with 'content-url': '' all of them come at
// the first load, as on a desktop.
// define functions on `window` for the game to call, and call the game with wenla.send(entry, argument).

import { Transfer } from './transfer.js';

const TEXTS = {
  en: { failed: 'Wenla could not start.', elsewhere: 'Wenla is open in another tab.', retry: 'Try again' },
  es: { failed: 'Wenla no ha podido empezar.', elsewhere: 'Wenla está abierta en otra pestaña.', retry: 'Reintentar' },
};
// The art is drawn for 1080 pixels across; more than this only costs a phone its battery.
const MOST_PIXELS_PER_POINT = 3;
// After a reload, the page before may hold the save for a moment longer.
const LOCK_WAIT_MILLISECONDS = 2000;
// In a browser just started, the first paint can take seconds of its own.
const MOST_COVER_WAIT_MILLISECONDS = 5000;
// Of the first load: the program's share, and then the first packs'.
const PROGRAM_SHARE = 0.3;
// The game's own bar starts empty once the game has started, and fills with time and with the menu's load. The
// cover's bar stops at this much of it, and the cover stays until the game's has come as far, so that the child
// sees one bar that never goes back. The game's fills this far in less than a second.
const SPLASH_TAKES_OVER = 0.4;
// The least that the bar shows, as the page's style begins it, so that it is seen from the start.
const LEAST_SHARE = 0.04;

// The program's length unpacked, written into the page as the site is built; none in a page that was not.
const PROGRAM_BYTES = document.querySelector('meta[name="program-bytes"]')?.content;

const texts = TEXTS[navigator.language.slice(0, 2)] ?? TEXTS.en;
const element = (id) => document.getElementById(id);

let game; // The WebAssembly module.
let lastPicture = null;
let wakeLock = null;
let wantsToStayAwake = false;
let filesSaved = Promise.resolve();
let filesWaiting = false;
const pictureUrls = new Map(); // The reminders' pictures, by name, made once.

// The game's bytes are a window on its memory, so they are copied.
function pictureUrl(name, bytes) {
  if (!pictureUrls.has(name)) {
    pictureUrls.set(name, bytes.length ? URL.createObjectURL(new Blob([bytes.slice()], { type: 'image/png' })) : undefined);
  }
  return pictureUrls.get(name);
}

function showMessage(text) {
  element('cover').hidden = false;
  element('track').hidden = true;
  Object.assign(element('message'), { hidden: false, textContent: text });
  Object.assign(element('retry'), { hidden: false, textContent: texts.retry, onclick: () => location.reload() });
}

function showShare(fraction) {
  element('bar').style.width = `${Math.round(100 * Math.max(LEAST_SHARE, fraction))}%`;
}

// Of all that has to come before the game starts.
function showFirstLoad(fraction) {
  showShare(SPLASH_TAKES_OVER * fraction);
}

// Fetched here rather than by the module, so that the bar moves while the largest file comes.
async function fetchProgram() {
  const response = await fetch('wenla.wasm');
  if (!response.ok) {
    throw new Error(`wenla.wasm: HTTP ${response.status}`);
  }
  // Compressed, the length is not what arrives; the page was told what will.
  const length = response.headers.has('Content-Encoding') ? PROGRAM_BYTES : response.headers.get('Content-Length');
  const expected = Number(length) || 0;
  const chunks = [];
  let received = 0;
  for (const reader = response.body.getReader(); ; ) {
    const { done, value } = await reader.read();
    if (done) {
      break;
    }
    chunks.push(value);
    received += value.length;
    showFirstLoad(expected ? PROGRAM_SHARE * Math.min(1, received / expected) : 0);
  }
  showFirstLoad(PROGRAM_SHARE);
  return new Blob(chunks).arrayBuffer();
}

function measureScreen() {
  const density = Math.min(devicePixelRatio, MOST_PIXELS_PER_POINT);
  const box = element('game').getBoundingClientRect();
  const unsafe = getComputedStyle(element('safe-area'));
  page.screen = {
    width: Math.max(1, Math.round(box.width * density)),
    height: Math.max(1, Math.round(box.height * density)),
    left: parseFloat(unsafe.paddingLeft) * density,
    top: parseFloat(unsafe.paddingTop) * density,
    right: parseFloat(unsafe.paddingRight) * density,
    bottom: parseFloat(unsafe.paddingBottom) * density,
  };
}

// Browsers drop the lock whenever the page is hidden.
async function renewWakeLock() {
  try {
    await wakeLock?.release();
    wakeLock = wantsToStayAwake && !document.hidden ? await navigator.wakeLock.request() : null;
  } catch {
    wakeLock = null;
  }
}

// Copies the data folder from or to IndexedDB. Without that, files last for the visit.
function syncFiles(fromBrowser) {
  return new Promise((resolve) => {
    const done = (error) => {
      if (error) {
        console.warn(`The browser does not keep the game's files: ${error.message ?? error}`);
      }
      resolve();
    };
    try {
      game.FS.syncfs(fromBrowser, done);
    } catch (error) {
      done(error);
    }
  });
}

// A browser may refuse to start or stop sound, before the first touch or for good, and both the game and its sound
// library ask it to at every touch and whenever the page is hidden or shown. A refusal is no fault: the game
// only stays silent.
function takeRefusedSound() {
  const prototype = (window.AudioContext ?? window.webkitAudioContext)?.prototype;
  for (const name of ['resume', 'suspend']) {
    const change = prototype?.[name];
    if (change) {
      prototype[name] = function (...options) {
        const changed = change.apply(this, options);
        changed?.catch?.(() => {});
        return changed;
      };
    }
  }
}

// Two tabs would overwrite each other's save. The lock is held until the page goes.
function lockTheSave() {
  if (!navigator.locks || !AbortSignal.timeout) {
    return true;
  }
  return new Promise((resolve) => {
    const holdForever = () => new Promise(() => resolve(true));
    navigator.locks
      .request('wenla', { signal: AbortSignal.timeout(LOCK_WAIT_MILLISECONDS) }, holdForever)
      .catch((error) => resolve(error.name === 'SecurityError'));
  });
}

// What the C++ half calls.
const page = {
  dataFolder: '/wenla',
  contentFolder: 'content',
  screen: null,

  facts() {
    const facts = {
      'content-url': page.contentFolder,
      language: navigator.language,
      os: navigator.userAgent,
      processors: navigator.hardwareConcurrency,
      memory: navigator.deviceMemory && Math.round(navigator.deviceMemory * 1024),
      ...window.wenlaOptions?.device,
    };
    return Object.entries(facts)
      .filter(([, value]) => value !== undefined)
      .map(([key, value]) => [key, String(value)]);
  },

  isOnline: () => navigator.onLine,
  fetch: (method, url, headers) => new Transfer(method, url, headers),

  readItem(name) {
    try {
      return localStorage.getItem(name);
    } catch {
      return null;
    }
  },

  writeItem(name, text) {
    try {
      localStorage.setItem(name, text);
      return true;
    } catch {
      return false;
    }
  },

  keepFiles() {
    if (!filesWaiting) {
      filesWaiting = true;
      filesSaved = filesSaved.then(() => {
        filesWaiting = false;
        return syncFiles(false);
      });
    }
  },

  openLink(url) {
    // With 'noopener' the browser would not say whether it blocked the tab.
    const tab = /^(https?|mailto):/.test(url) && URL.canParse?.(url) !== false && window.open(url, '_blank');
    if (tab) {
      tab.opener = null;
    }
    return Boolean(tab);
  },

  openLinkInTopPage(url) {
    if (!/^https?:/.test(url) || URL.canParse?.(url) === false) {
      return false;
    }
    try {
      // Where the game is framed, the page above it goes; a frame that may not lead it away throws.
      window.top.location.href = url;
      return true;
    } catch {
      return false;
    }
  },

  copyToClipboard(text) {
    // Only a page in a secure context has it; the copy itself finishes later.
    if (!navigator.clipboard) {
      return false;
    }
    navigator.clipboard.writeText(text).catch(() => {});
    return true;
  },

  download(name, bytes) {
    lastPicture = new File([bytes], name, { type: name.endsWith('.png') ? 'image/png' : 'image/jpeg' });
    const link = Object.assign(document.createElement('a'), { href: URL.createObjectURL(lastPicture), download: name });
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
  },

  share(title, text, pictureName) {
    const files = pictureName && lastPicture?.name === pictureName ? [lastPicture] : [];
    if (!navigator.share) {
      // As on a computer, or a phone that opened the game from the local network: she gets the picture
      // again, to pass on as she likes.
      files.forEach((picture) => page.download(picture.name, picture));
      return { result: 'NotAvailable' };
    }
    const state = { result: '' };
    navigator.share(navigator.canShare?.({ files }) ? { title, text, files } : { title, text }).then(
      () => (state.result = 'Shared'),
      () => (state.result = 'NotShared'),
    );
    return state;
  },

  notificationsAllowed: () => window.Notification?.permission === 'granted',

  askForNotifications() {
    window.Notification?.requestPermission().catch(() => {});
  },

  // A reminder, with the game's icon and the small shape that stands for it. Empty pictures are left out.
  notify(title, text, iconName, iconBytes, badgeName, badgeBytes) {
    if (!page.notificationsAllowed()) {
      return false;
    }
    try {
      new Notification(title, { body: text, icon: pictureUrl(iconName, iconBytes), badge: pictureUrl(badgeName, badgeBytes) });
      return true;
    } catch {
      // A phone's browser shows notifications only through a service worker, which the site has not.
      return false;
    }
  },

  keepAwake(awake) {
    wantsToStayAwake = awake;
    renewWakeLock();
  },

  // Outside the game's frame, so that a fault in the hosting page cannot unwind it.
  callHost: (name) => queueMicrotask(() => window[name]?.()),

  showProgress(fraction) {
    showFirstLoad(PROGRAM_SHARE + (1 - PROGRAM_SHARE) * fraction);
  },

  // With how full the game's own bar is, after each of its frames until this says that the cover has gone.
  showSplash(fraction) {
    showFirstLoad(1);
    element('cover').hidden = fraction >= SPLASH_TAKES_OVER;
    return !element('cover').hidden;
  },

  showFailure(reason) {
    console.error(reason);
    showMessage(texts.failed);
  },
};

// Resolves once the cover is on the screen. Until then nothing may hold up the browser, neither the module's
// script nor the game's GL context, or the page would stay blank. A browser that does not tell of its paints
// has surely painted a frame that has been made; one that never paints the icon goes on after a while.
function coverShown() {
  return new Promise((resolve) => {
    setTimeout(resolve, MOST_COVER_WAIT_MILLISECONDS);
    if (!window.PerformanceObserver?.supportedEntryTypes?.includes('paint')) {
      requestAnimationFrame(() => setTimeout(resolve));
      return;
    }
    new PerformanceObserver((paints, observer) => {
      if (paints.getEntriesByName('first-contentful-paint').length) {
        observer.disconnect();
        resolve();
      }
    }).observe({ type: 'paint', buffered: true });
  });
}

// The cover brings the icon along; made from it, the tab's need not be fetched as well.
function showIconInTab() {
  const picture = element('icon');
  if (picture) {
    const text = new XMLSerializer().serializeToString(picture);
    document.querySelector('link[rel="icon"]').href = `data:image/svg+xml,${encodeURIComponent(text)}`;
  }
}

function loadScript(url) {
  return new Promise((resolve, reject) => {
    const script = Object.assign(document.createElement('script'), { src: url, onload: resolve });
    script.onerror = () => reject(new Error(`${url} could not be loaded`));
    document.head.append(script);
  });
}

async function start() {
  showIconInTab();
  const earlyMessages = [];
  window.wenla = { send: (...message) => earlyMessages.push(message) };
  if (!(await lockTheSave())) {
    showMessage(texts.elsewhere);
    return;
  }
  measureScreen();
  takeRefusedSound();
  addEventListener('resize', measureScreen);
  addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('visibilitychange', renewWakeLock);

  const [program] = await Promise.all([fetchProgram(), coverShown().then(() => loadScript('wenla.js'))]);
  game = await createWenla({ page, wasmBinary: program, onAbort: page.showFailure });
  game.FS.mkdir(page.dataFolder);
  game.FS.mount(game.FS.filesystems.IDBFS, {}, page.dataFolder);
  await syncFiles(true);
  game.callMain();

  window.wenla.send = (entry, argument = '') => game.postPageMessage(String(entry), String(argument));
  earlyMessages.forEach((message) => window.wenla.send(...message));
}

start().catch(page.showFailure);
