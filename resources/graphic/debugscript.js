// The script of the knowledge debugger's trace pages.

// Expands or collapses the section that a heading's link names.
function Toggle(link) {
  const section = document.getElementById(link.hash.substring(1));
  const expands = section.style.display === "none";
  section.style.visibility = expands ? "visible" : "hidden";
  section.style.display = expands ? "" : "none";
  link.querySelector("img").src = expands ? "fermer.gif" : "ouvrir.gif";
  return false;
}

// The last highlight is the latest hit of a search.
window.addEventListener("load", () => {
  const hits = document.getElementsByClassName("HighLight");
  if (hits.length > 0) hits[hits.length - 1].scrollIntoView({block: "center"});
});
