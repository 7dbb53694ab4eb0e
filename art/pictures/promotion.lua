-- The icons of our other games, "promotion/NAME", as their store pages show them: 256 square, rounded.
local function icon(body)
  return {
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
      .. '<defs><clipPath id="round"><rect width="256" height="256" rx="52"/></clipPath></defs>'
      .. '<g clip-path="url(#round)">' .. body .. "</g></svg>",
  }
end

return {
  pictures = {
    -- An airport builder: a control tower at dusk.
    sky_harbor = icon([[
      <linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#2B4C8C"/><stop offset="1" stop-color="#F29A5C"/></linearGradient>
      <rect width="256" height="256" fill="url(#dusk)"/>
      <circle cx="186" cy="170" r="40" fill="#FFE08A" opacity="0.9"/>
      <rect y="196" width="256" height="60" fill="#1C2433"/>
      <rect x="52" y="206" width="152" height="6" fill="#FBE25D"/>
      <path d="M96 196 V112 H160 V196 Z" fill="#3A4660"/>
      <path d="M80 112 L90 76 H166 L176 112 Z" fill="#9FD8FF" stroke="#1C2433" stroke-width="6"/>
      <rect x="120" y="44" width="16" height="32" fill="#3A4660"/><circle cx="128" cy="40" r="8" fill="#FF4D45"/>
      <path d="M30 70 l40 10 l-40 10 l8 -10 z" fill="#FFFFFF"/>]]),
    -- Boat racing: a speedboat cutting a wave.
    tide_runners = icon([[
      <rect width="256" height="256" fill="#0E6FA8"/>
      <path d="M0 150 Q64 120 128 150 T256 150 V256 H0 Z" fill="#0A4F7C"/>
      <path d="M0 190 Q64 165 128 190 T256 190 V256 H0 Z" fill="#08395A"/>
      <path d="M40 150 L200 130 L220 150 L70 170 Z" fill="#FFFFFF" stroke="#08243A" stroke-width="5"/>
      <path d="M90 140 L130 112 L160 134 Z" fill="#FF4D45" stroke="#08243A" stroke-width="5"/>
      <path d="M30 168 Q60 150 80 170 Q50 176 30 168 Z" fill="#D8F4FF"/>]]),
    -- A farm run by robots: an apple tree and a little machine.
    iron_orchard = icon([[
      <rect width="256" height="256" fill="#8ED36B"/>
      <rect y="190" width="256" height="66" fill="#5E9C3E"/>
      <rect x="60" y="120" width="22" height="80" fill="#7A4A2A"/>
      <circle cx="71" cy="100" r="52" fill="#2F8A3A"/>
      <circle cx="52" cy="90" r="9" fill="#E0483F"/><circle cx="90" cy="110" r="9" fill="#E0483F"/>
      <circle cx="76" cy="72" r="9" fill="#E0483F"/>
      <rect x="142" y="130" width="72" height="60" rx="10" fill="#B4C4D8" stroke="#20324E" stroke-width="6"/>
      <circle cx="164" cy="156" r="9" fill="#20324E"/><circle cx="192" cy="156" r="9" fill="#20324E"/>
      <rect x="172" y="104" width="8" height="26" fill="#20324E"/><circle cx="176" cy="100" r="8" fill="#FBE25D"/>
      <circle cx="156" cy="196" r="12" fill="#20324E"/><circle cx="200" cy="196" r="12" fill="#20324E"/>]]),
  },
}
