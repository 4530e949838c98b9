// Functions the backends without playwright run in the page.

// Whether the element is shown, as playwright's isVisible judges: a box of
// some size, and not hidden.
export function isVisible(selector) {
  const element = document.querySelector(selector);
  if (!element) return false;
  const box = element.getBoundingClientRect();
  return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility === 'visible';
}

// Keeps what goes wrong in the page in window.brenmoorProblems, in the words
// of watchProblems, for a driver that hears no event of the page: errors,
// console errors, files that failed to load and what the policy refuses.
export function recordProblems() {
  const problems = [];
  window.brenmoorProblems = problems;
  window.addEventListener('error', (event) => {
    const file = event.target?.src ?? event.target?.href;
    problems.push(file ? `request failed: ${file}` : `page error: ${event.message}`);
  }, true);
  window.addEventListener('unhandledrejection', (event) => {
    problems.push(`page error: ${event.reason?.message ?? event.reason}`);
  });
  const consoleError = console.error;
  console.error = (...parts) => {
    problems.push(`console: ${parts.join(' ')}`);
    consoleError.apply(console, parts);
  };
  document.addEventListener('securitypolicyviolation', (event) => {
    problems.push(`policy violation: ${event.effectiveDirective} refused ` +
                  `${event.blockedURI || 'inline'} (${event.sourceFile}:${event.lineNumber})`);
  }, true);
}
