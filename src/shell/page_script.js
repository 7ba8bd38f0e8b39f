// Runs in the top frame before the page's own scripts, as the body of a function of `setup`; see window_frontend.cpp.
//
// Every frame can post to the message handler, but the shell listens only to a message that begins with one of two
// secrets, and those never leave this function. So whatever is handed a secret is captured here, before the page can
// replace it.

const channel = window.webkit.messageHandlers[setup.handler];
const post = channel.postMessage.bind(channel);
const BROWSER_SCHEMES = ["http:", "https:", "mailto:", "tel:"];

async function send(secret, command, args) {
  let answer;
  try {
    answer = JSON.parse(await post(secret + JSON.stringify({ command, args })));
  } catch (error) {
    throw String(error);
  }
  if ("error" in answer) throw answer.error;
  return answer.ok;
}

function invoke(command, args) {
  return send(setup.callSecret, command, args);
}

function isAttachment(link) {
  return link.protocol === "data:" && link.hasAttribute("download");
}

function saveAttachment(event, link) {
  event.preventDefault();
  if (!event.isTrusted) return;
  send(setup.clickSecret, "save_attachment", { name: link.download, address: link.href }).catch(alert);
}

function asksForBrowser(event, link) {
  if (event.metaKey || event.altKey || !BROWSER_SCHEMES.includes(link.protocol)) return false;
  const target = link.target || document.querySelector("base[target]")?.target;
  return target?.toLowerCase() === "_blank" || event.ctrlKey || event.shiftKey;
}

function openInBrowser(event, link) {
  event.preventDefault();
  // An address outside the capability is refused without a word.
  invoke("shell.open_url", { url: link.href }).catch(() => {});
}

function handleClick(event) {
  const link = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
  if (!link || event.defaultPrevented || event.button !== 0) return;
  if (isAttachment(link)) saveAttachment(event, link);
  else if (asksForBrowser(event, link)) openInBrowser(event, link);
}

if (`${location.protocol}//${location.host}` === setup.origin) {
  Object.defineProperty(window, "corvela", { value: Object.freeze({ invoke }) });
  window.addEventListener("click", handleClick);
}
